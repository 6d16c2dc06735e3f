/*
 * Binds HTTP paths to Service methods and turns what they return, or throw, into responses. A
 * service call goes from httplib to a mounted lambda, through Answer and Guarded to the service
 * method, and its JSON comes back through Dump. Refusals are thrown as ApiError from below
 * Guarded, which picks the error code for the kind of exception it catches. The lambdas keep a
 * reference to the Service, so it must outlive the server they are mounted on.
 */
#include "server/HttpApi.h"

#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/BackendWire.h"
#include "engine/services/JsonReader.h"
#include "server/ApiError.h"
#include "server/Service.h"
#include "server/Store.h"

namespace server {
namespace {

using namespace common::wire;
using json = nlohmann::json;

// A file of exactly this size, 8,388,608 bytes, is still served; one byte more makes
// ReadServedFile throw.
constexpr size_t kMaxServedFileBytes = 8 * 1024 * 1024;
constexpr const char* kJsonType = "application/json";

// A message can quote what the client sent, bytes that are not UTF-8 included; they are
// replaced rather than allowed to fail the answer.
std::string Dump(const json& body) {
  // SendError calls this from inside Guarded's catch blocks, where an exception from dump would
  // leave Guarded. The -1 asks for compact output on one line.
  return body.dump(-1, ' ', false, json::error_handler_t::replace);
}

void SendError(httplib::Response& res, ErrorCode code, const std::string& message) {
  res.status = HttpStatusOf(code);
  res.set_content(Dump(ErrorBody(code, message)), kJsonType);
}

// The depth limit bounds nesting and the last check rejects arrays and bare values, so the service
// methods can look up members by name without testing the body's type again.
json RequestObject(const httplib::Request& req) {
  if (req.body.size() > kMaxRequestBytes)
    throw ApiError(ErrorCode::RequestTooLarge, "the request body is too large");
  auto parsed = engine::ReadJson(req.body, {kMaxRequestBytes, kMaxJsonDepth});
  if (!parsed.value) throw ApiError(ErrorCode::InvalidRequest, parsed.error);
  if (!parsed.value->is_object())
    throw ApiError(ErrorCode::InvalidRequest, "the request body must be a JSON object");
  return std::move(*parsed.value);
}

// Runs one call: every failure is an answer, never an escape.
template <class Call>
void Guarded(const httplib::Request& req, httplib::Response& res, Call call) {
  // ApiError derives from std::exception, so its handler must stay above the general one or
  // refusals would be answered as ServerError. Only an ApiError's text reaches the client; the
  // details of other failures go to stderr and the client gets a fixed sentence.
  try {
    call();
  } catch (const ApiError& e) {
    SendError(res, e.code, e.what());
  } catch (const StoreError& e) {
    std::fprintf(stderr, "farmday-server: %s %s: store failure: %s\n", req.method.c_str(),
                 req.path.c_str(), e.what());
    SendError(res, ErrorCode::StoreUnavailable, "the store cannot serve the call now");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "farmday-server: %s %s: %s\n", req.method.c_str(), req.path.c_str(),
                 e.what());
    SendError(res, ErrorCode::ServerError, "the call failed");
  }
}

template <class Call>
void Answer(const httplib::Request& req, httplib::Response& res, Call call) {
  // The content is set only after the call has returned and its JSON is dumped, so a throw leaves
  // no partial body for SendError to replace.
  Guarded(req, res, [&] { res.set_content(Dump(call()), kJsonType); });
}

// Reads the file anew for each request, so a changed file is served without a restart. A missing
// file or a folder is NotFound; an oversized or unreadable one is a runtime_error, which Guarded
// answers as ServerError.
std::string ReadServedFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error || !std::filesystem::is_regular_file(file))
    throw ApiError(ErrorCode::NotFound, "the server has no " + file.filename().string());
  if (size > kMaxServedFileBytes)
    throw std::runtime_error(file.string() + " is larger than the server serves");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  // The test is on the input stream because copying an empty file sets the fail state of contents,
  // not of in; an empty file is therefore served as an empty body.
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return contents.str();
}

using PlainCall = json (Service::*)(const json&);
using SessionCall = json (Service::*)(const std::string&, const json&);

void Post(httplib::Server& http, Service& service, const char* path, PlainCall call) {
  // The member pointer is captured by value, since this function has returned by the time a
  // request arrives.
  http.Post(path, [&service, call](const httplib::Request& req, httplib::Response& res) {
    Answer(req, res, [&] { return (service.*call)(RequestObject(req)); });
  });
}

void PostWithSession(httplib::Server& http, Service& service, const char* path, SessionCall call) {
  http.Post(path, [&service, call](const httplib::Request& req, httplib::Response& res) {
    // The body is parsed before the method is entered, so a malformed body is refused before the
    // session is looked at. An absent header arrives as an empty string, which SessionAccount
    // refuses.
    Answer(req, res, [&] {
      return (service.*call)(req.get_header_value(kSessionHeader), RequestObject(req));
    });
  });
}

// The data folder's files are served by fixed names only; no part of a request names a path.
void ServeFile(httplib::Server& http, const char* path, std::filesystem::path file,
               std::string contentType) {
  http.Get(path, [file, contentType](const httplib::Request& req, httplib::Response& res) {
    Guarded(req, res, [&] { res.set_content(ReadServedFile(file), contentType); });
  });
}

}  // namespace

void MountApi(httplib::Server& http, Service& service, const std::filesystem::path& filesFolder,
              const std::string& storeKind) {
  http.set_payload_max_length(kMaxRequestBytes);
  // httplib runs this for error answers that Guarded has already filled in as well as for its own,
  // such as an unknown path. A body that is present is kept, so the specific code is not
  // overwritten.
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    if (!res.body.empty()) return;
    if (res.status == 413)
      SendError(res, ErrorCode::RequestTooLarge, "the request body is too large");
    else if (res.status == 404)
      SendError(res, ErrorCode::NotFound, "no such call");
    else
      SendError(res, ErrorCode::InvalidRequest, "the request cannot be served");
  });
  http.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        SendError(res, ErrorCode::ServerError, "the call failed");
      });

  // Answers without touching the store, so it shows that the process responds, not that the
  // database does.
  http.Get(kHealth, [storeKind](const httplib::Request&, httplib::Response& res) {
    res.set_content(json{{"ok", true}, {"store", storeKind}}.dump(), kJsonType);
  });
  Post(http, service, kLoginCustom, &Service::LoginCustom);
  Post(http, service, kLoginAndroid, &Service::LoginAndroid);
  Post(http, service, kLoginIos, &Service::LoginIos);
  PostWithSession(http, service, kDisplayName, &Service::SetDisplayName);
  PostWithSession(http, service, kUserDataUpdate, &Service::UpdateUserData);
  PostWithSession(http, service, kUserDataGet, &Service::GetUserData);
  PostWithSession(http, service, kStatisticsUpdate, &Service::UpdateStatistics);
  PostWithSession(http, service, kLeaderboard, &Service::GetLeaderboard);

  http.Get(kPushStatus, [](const httplib::Request&, httplib::Response& res) {
    res.set_content(json{{"available", true}}.dump(), kJsonType);
  });
  Post(http, service, kPushRegister, &Service::RegisterPush);
  http.Post(kPushMessages, [&service](const httplib::Request& req, httplib::Response& res) {
    Answer(req, res,
           [&] { return service.TakePushMessages(req.get_header_value(kPushTokenHeader)); });
  });
  http.Post(kOperatorPush, [&service](const httplib::Request& req, httplib::Response& res) {
    Answer(req, res, [&] {
      return service.OperatorPush(req.get_header_value(kOperatorHeader), RequestObject(req));
    });
  });

  // Mounting does not look at the files; one that is missing shows up as NotFound when it is asked
  // for.
  ServeFile(http, kAdsConfig, filesFolder / "ads-config.json", kJsonType);
  ServeFile(http, kCampaignPicture, filesFolder / "campaign.png", "image/png");
}

}  // namespace server
