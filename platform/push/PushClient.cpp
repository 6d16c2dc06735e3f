/*
 * Runs the push connection on worker threads: check the service, register for a token, then poll
 * for messages until the client is destroyed. Run drives these steps in order, and each reports
 * trouble through its return value, which decides between going on, retrying and ending. The mutex
 * guards the handler lists and the worker list and pairs with the condition variable that cuts
 * sleeps short. The stop flag is atomic because it is also read without the lock and passed to the
 * HTTP calls.
 */
#include "platform/push/PushClient.h"

#include <chrono>
#include <exception>

#include "common/BackendWire.h"
#include "engine/services/Http.h"
#include "engine/services/JsonReader.h"
#include "engine/services/Log.h"

namespace platform {
namespace {

namespace wire = common::wire;
using json = nlohmann::json;

engine::HttpRequest Request(std::string method, std::string url, double timeoutSeconds) {
  engine::HttpRequest request;
  request.method = std::move(method);
  request.url = std::move(url);
  request.timeoutSeconds = timeoutSeconds;
  request.maxBodyBytes = wire::kMaxAnswerBytes;
  return request;
}

// Folds a failed request, unreadable JSON and a non-object into one empty result, for callers that
// treat them alike.
std::optional<json> AnswerObject(const engine::HttpResponse& response) {
  if (!response.ok) return std::nullopt;
  auto parsed = engine::ReadJson(response.body, {wire::kMaxAnswerBytes, wire::kMaxJsonDepth});
  if (!parsed.value || !parsed.value->is_object()) return std::nullopt;
  return parsed.value;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumeration.
  return "UnavailableOther";
}

PushClient::PushClient(PushSettings settings) : settings_(std::move(settings)) {}

// Waits for a running handler or continuation to return, so it must not be run from one: a thread
// cannot join itself.
PushClient::~PushClient() {
  {
    // Setting the flag under the lock keeps a worker from missing the wake-up between testing the
    // flag and falling asleep. The lock is released before the join because workers need it to
    // finish.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

// Each call starts another worker, with its own registration and polling.
void PushClient::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
  std::lock_guard lock(mutex_);
  workers_.emplace_back(
      [this, continuation = std::move(continuation)]() mutable { Run(std::move(continuation)); });
}

void PushClient::SubscribeTokenReceived(TokenHandler handler) {
  std::lock_guard lock(mutex_);
  tokenHandlers_.push_back(std::move(handler));
}

void PushClient::SubscribeMessageReceived(MessageHandler handler) {
  std::lock_guard lock(mutex_);
  messageHandlers_.push_back(std::move(handler));
}

void PushClient::Run(std::function<void(DependencyStatus)> continuation) {
  const DependencyStatus status = Check();
  if (stopping_) return;  // the client went while the check was out: nobody is left to tell
  // An exception leaving a thread's function would end the process. After a logged failure,
  // registration still goes ahead.
  try {
    if (continuation) continuation(status);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("push: the dependency check's continuation failed: ") +
                       e.what());
  }
  if (status != DependencyStatus::Available) return;
  std::string token;
  // Retries until a token comes, pausing pollSeconds (2 by default) after each failure. The
  // continuation has returned by now, so handlers subscribed in it still get the first token.
  while (!stopping_ && (token = Register()).empty())
    if (!SleepUnlessStopped(settings_.pollSeconds)) return;
  if (stopping_) return;
  RaiseToken(token);
  while (SleepUnlessStopped(settings_.pollSeconds)) {
    if (!Poll(token)) {
      // The relay forgot the device (a new store): register again for a new token.
      token = Register();
      if (!token.empty()) RaiseToken(token);
    }
  }
}

DependencyStatus PushClient::Check() {
  if (settings_.offline || settings_.url.empty()) return DependencyStatus::UnavailableMissing;
  const auto answer = AnswerObject(engine::Http::Send(
      Request("GET", settings_.url + wire::kPushStatus, settings_.timeoutSeconds), stopping_));
  return answer && answer->value("available", false) == true ? DependencyStatus::Available
                                                             : DependencyStatus::UnavailableOther;
}

// Returns an empty string for every kind of failure, which Run takes as "no token yet".
std::string PushClient::Register() {
  engine::HttpRequest request{"POST",
                              settings_.url + wire::kPushRegister,
                              {{"Content-Type", "application/json"}},
                              json{{"deviceId", settings_.deviceId}}.dump(),
                              settings_.timeoutSeconds};
  const auto answer = AnswerObject(engine::Http::Send(request, stopping_));
  if (!answer || !answer->contains("pushToken") || !(*answer)["pushToken"].is_string()) return "";
  const std::string token = (*answer)["pushToken"].get<std::string>();
  // It goes back in a header: plain hex only.
  if (token.empty() || token.size() > 128 ||
      token.find_first_not_of("0123456789abcdef") != std::string::npos)
    return "";
  return token;
}

bool PushClient::Poll(const std::string& token) {
  engine::HttpRequest request{"POST",
                              settings_.url + wire::kPushMessages,
                              {{wire::kPushTokenHeader, token}},
                              "",
                              settings_.timeoutSeconds};
  const engine::HttpResponse response = engine::Http::Send(request, stopping_);
  // Tested before the general check: past this point an unusable answer counts as a missed poll,
  // returns true and keeps the token.
  if (response.status == 404) return false;
  const auto answer = AnswerObject(response);
  if (!answer) return true;  // a missed poll; the messages wait on the relay
  const json& messages = answer->value("messages", json::array());
  if (!messages.is_array()) return true;
  // Entries that are not objects are skipped; one without a sender or body is still raised, with
  // that field empty.
  for (const json& message : messages) {
    if (!message.is_object()) continue;
    PushMessage received;
    if (message.contains("sender") && message["sender"].is_string())
      received.From = message["sender"].get<std::string>();
    if (message.contains("body") && message["body"].is_string())
      received.Body = message["body"].get<std::string>();
    RaiseMessage(received);
  }
  return true;
}

// Returns true after the full time and false once stopping, at once if the flag was already set.
// The predicate also makes spurious wake-ups go back to waiting.
bool PushClient::SleepUnlessStopped(double seconds) {
  std::unique_lock lock(mutex_);
  stopped_.wait_for(lock, std::chrono::duration<double>(seconds),
                    [this] { return stopping_.load(); });
  return !stopping_;
}

// Handlers are copied under the lock and called without it, so a handler may subscribe another
// without deadlock. The new one gets later events only; a token already raised is not repeated for
// it.
void PushClient::RaiseToken(const std::string& token) {
  std::vector<TokenHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    handlers = tokenHandlers_;
  }
  for (const TokenHandler& handler : handlers) handler({token});
}

void PushClient::RaiseMessage(const PushMessage& message) {
  std::vector<MessageHandler> handlers;
  {
    std::lock_guard lock(mutex_);
    handlers = messageHandlers_;
  }
  for (const MessageHandler& handler : handlers) handler({message});
}

}  // namespace platform
