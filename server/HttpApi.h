#pragma once
#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace server {

class Service;

// Routes every call of docs/server-api.md to the service: bodies are read with size and depth
// bounds, refusals and failures become JSON errors with a code, and nothing a client sends can
// bring the process down. `filesFolder` holds the ad configuration and the campaign picture.
void MountApi(httplib::Server& http, Service& service, const std::filesystem::path& filesFolder,
              const std::string& storeKind);

}  // namespace server
