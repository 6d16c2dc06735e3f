#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

struct PushSettings {
  std::string url;  // the push relay (farmday-server); empty: no push service
  bool offline = false;
  std::string deviceId;  // the device the registration token is issued to
  double pollSeconds = 2.0;
  double timeoutSeconds = 10.0;
};

// The outcome of the dependency check.
enum class DependencyStatus {
  Available,           // the push service answered
  UnavailableMissing,  // no push service is set up for this run (offline, no address)
  UnavailableOther,    // the push service did not answer as it should
};
std::string_view DependencyStatusName(DependencyStatus status);

struct TokenReceivedEventArgs {
  std::string Token;
};
struct PushMessage {
  std::string From;  // the sender
  std::string Body;
};
struct MessageReceivedEventArgs {
  PushMessage Message;
};

// The push-messaging client. The dependency check runs on a worker thread of its own and its
// continuation runs there too; once the check succeeds, the same thread registers the device
// (raising the token event) and then polls for messages (raising one message event each), until
// the client goes. Handlers run on that thread.
class PushClient {
 public:
  using TokenHandler = std::function<void(const TokenReceivedEventArgs&)>;
  using MessageHandler = std::function<void(const MessageReceivedEventArgs&)>;

  explicit PushClient(PushSettings settings);
  ~PushClient();  // stops and joins the worker
  PushClient(const PushClient&) = delete;
  PushClient& operator=(const PushClient&) = delete;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  void SubscribeTokenReceived(TokenHandler handler);
  void SubscribeMessageReceived(MessageHandler handler);

 private:
  void Run(std::function<void(DependencyStatus)> continuation);
  DependencyStatus Check();
  std::string Register();
  bool Poll(const std::string& token);  // false when the relay no longer knows the token
  bool SleepUnlessStopped(double seconds);
  void RaiseToken(const std::string& token);
  void RaiseMessage(const PushMessage& message);

  PushSettings settings_;
  std::mutex mutex_;
  std::condition_variable stopped_;
  std::vector<TokenHandler> tokenHandlers_;
  std::vector<MessageHandler> messageHandlers_;
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> workers_;
};

}  // namespace platform
