/*
 * Drives the push client from outside: first its dependency check when push cannot work, then a
 * full round trip against a real server process. The client calls back on a worker thread, so each
 * callback drops its value into an Inbox and the test thread waits there before it asserts. In the
 * round trip the subscriptions are made inside the check's callback, and messages are posted only
 * after a token has arrived.
 */
#include "platform/push/PushClient.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/platform/FakeBackendServer.h"
#include "tests/server/ApiCaller.h"
#include "tests/server/ServerProcess.h"

namespace {

using platform::DependencyStatus;
using platform::PushClient;

// Collects what a worker thread hands over, and waits for it.
template <class T>
class Inbox {
 public:
  void Put(T value) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(value));
    changed_.notify_all();
  }
  // Returns false on timeout. The condition is tested before sleeping, so values put in before the
  // call count too.
  bool WaitFor(size_t count, double seconds = 15) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                             [&] { return items_.size() >= count; });
  }
  // Returns a copy made under the lock, so the caller can read it while the worker goes on adding.
  std::vector<T> items() {
    std::lock_guard lock(mutex_);
    return items_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<T> items_;
};

platform::PushSettings Settings(const std::string& url, bool offline = false) {
  platform::PushSettings settings;
  settings.url = url;
  settings.offline = offline;
  // A device id of its own keeps each client's messages apart from those of other tests and runs.
  settings.deviceId = UniqueName("phone");
  settings.pollSeconds = 0.05;
  settings.timeoutSeconds = 2;
  return settings;
}

TEST(PushClient, TheCheckNamesWhyPushIsUnavailable) {
  FakeBackendServer broken(500, "");
  struct Case {
    const char* name;
    platform::PushSettings settings;
    DependencyStatus expected;
  };
  // The first and third rows use the same address, so it is the offline flag alone that turns
  // UnavailableOther into UnavailableMissing.
  const Case cases[] = {
      {"offline", Settings("http://127.0.0.1:1", true), DependencyStatus::UnavailableMissing},
      {"no address", Settings(""), DependencyStatus::UnavailableMissing},
      {"nothing listening", Settings("http://127.0.0.1:1"), DependencyStatus::UnavailableOther},
      {"a broken relay", Settings(broken.url()), DependencyStatus::UnavailableOther},
  };
  for (const Case& c : cases) {
    PushClient client(c.settings);
    Inbox<DependencyStatus> statuses;
    client.CheckAndFixDependenciesAsync([&](DependencyStatus s) { statuses.Put(s); });
    ASSERT_TRUE(statuses.WaitFor(1)) << c.name;
    EXPECT_EQ(statuses.items()[0], c.expected) << c.name;
  }
  EXPECT_EQ(platform::DependencyStatusName(DependencyStatus::UnavailableOther), "UnavailableOther");
}

TEST(PushClient, ATokenThenTheOperatorsMessagesArriveOnTheWorkerThread) {
  ServerProcess server;
  const auto settings = Settings(server.url());
  PushClient client(settings);
  Inbox<std::string> tokens;
  Inbox<platform::PushMessage> messages;
  Inbox<std::thread::id> threads;
  client.CheckAndFixDependenciesAsync([&](DependencyStatus status) {
    EXPECT_EQ(status, DependencyStatus::Available);
    threads.Put(std::this_thread::get_id());
    client.SubscribeTokenReceived([&](const platform::TokenReceivedEventArgs& e) {
      threads.Put(std::this_thread::get_id());
      tokens.Put(e.Token);
    });
    client.SubscribeMessageReceived(
        [&](const platform::MessageReceivedEventArgs& e) { messages.Put(e.Message); });
  });
  ASSERT_TRUE(tokens.WaitFor(1));
  EXPECT_EQ(tokens.items()[0].size(), 64u);
  // The token callback puts its thread id in before the token, so once a token has arrived both
  // callbacks' ids are here to check.
  for (std::thread::id id : threads.items()) EXPECT_NE(id, std::this_thread::get_id());

  ApiCaller api(server.port());
  // The secret must equal the default ServerOptions::operatorToken, which the server gets through
  // its environment.
  httplib::Headers operatorHeaders{{common::wire::kOperatorHeader, "operator-secret-for-tests"}};
  for (const char* body : {"first", "second"})
    ASSERT_EQ(
        api.PostRaw(common::wire::kOperatorPush,
                    nlohmann::json{
                        {"deviceId", settings.deviceId}, {"sender", "farm-news"}, {"body", body}}
                        .dump(),
                    operatorHeaders)
            .status,
        200);
  ASSERT_TRUE(messages.WaitFor(2));
  EXPECT_EQ(messages.items()[0].From, "farm-news");
  EXPECT_EQ(messages.items()[0].Body, "first");
  EXPECT_EQ(messages.items()[1].Body, "second");
}

}  // namespace
