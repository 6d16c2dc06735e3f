#pragma once
#include <httplib.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "common/BackendWire.h"

// Plain HTTP calls to a farmday-server for the tests: the status and the body read as JSON
// (null when the body is not JSON).
struct ApiAnswer {
  int status = 0;
  nlohmann::json body;
  std::string raw;
  std::string code() const {
    return body.is_object() && body.contains("error") ? body["error"].value("code", "") : "";
  }
};

class ApiCaller {
 public:
  explicit ApiCaller(int port) : client_("127.0.0.1", port) {
    client_.set_connection_timeout(10);
    client_.set_read_timeout(10);
  }

  ApiAnswer PostRaw(const std::string& path, const std::string& body,
                    const httplib::Headers& headers = {}) {
    auto result = client_.Post(path.c_str(), headers, body, "application/json");
    return Read(result);
  }
  ApiAnswer Post(const std::string& path, const nlohmann::json& body,
                 const std::string& session = "") {
    httplib::Headers headers;
    if (!session.empty()) headers.emplace(common::wire::kSessionHeader, session);
    return PostRaw(path, body.dump(), headers);
  }
  ApiAnswer Get(const std::string& path) { return Read(client_.Get(path.c_str())); }

  // A device login that creates the account; returns the answer's body.
  nlohmann::json LoginDevice(const std::string& deviceId,
                             const char* path = common::wire::kLoginAndroid) {
    return Post(path, {{"titleId", "FARMDAY"},
                       {"deviceId", deviceId},
                       {"deviceName", "Test Machine"},
                       {"os", "Linux"},
                       {"createAccount", true}})
        .body;
  }

 private:
  static ApiAnswer Read(const httplib::Result& result) {
    ApiAnswer answer;
    if (!result) return answer;
    answer.status = result->status;
    answer.raw = result->body;
    answer.body = nlohmann::json::parse(result->body, nullptr, false);
    if (answer.body.is_discarded()) answer.body = nullptr;
    return answer;
  }

  httplib::Client client_;
};

// A name no other test (or earlier run on a shared database) uses.
inline std::string UniqueName(const std::string& stem) {
  static int counter = 0;
  static const unsigned salt = std::random_device{}();
  return stem + "-" + std::to_string(::getpid()) + "-" + std::to_string(salt) + "-" +
         std::to_string(counter++);
}

// The stores the server suite runs against: SQLite always, PostgreSQL when the test run has
// started a cluster (./test.sh does) and names it in FARMDAY_TEST_POSTGRES_URL.
inline std::string StoreUrlFor(const std::string& kind) {
  if (kind != "postgresql") return "";
  const char* url = std::getenv("FARMDAY_TEST_POSTGRES_URL");
  return url ? url : "";
}
