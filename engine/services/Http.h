#pragma once
#include <atomic>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string method = "GET";
  std::string url;  // http://, https:// or file://
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 10.0;  // the whole exchange, connection included
  // A longer answer (or file) is a failure, and no more of it than this is ever held.
  std::size_t maxBodyBytes = 16u << 20;
};

// `ok` means the answer can be used: the exchange completed with a 2xx status (file://: the file
// was read, status 200). Otherwise `error` says why; `status` and `body` hold what the server
// sent, if anything.
struct HttpResponse {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;
};

class Http {
 public:
  // Blocks until the answer arrives or the time limit passes. Never throws.
  static HttpResponse Send(const HttpRequest& request);
  // The same, abandoning the exchange soon after `cancelled` becomes true.
  static HttpResponse Send(const HttpRequest& request, const std::atomic<bool>& cancelled);
  static HttpResponse Get(const std::string& url, double timeoutSeconds = 10.0);
};

}  // namespace engine
