// The backend client against real farmday-server processes, and against backends that are
// down, hung or answering garbage.
#include "platform/backend/BackendClient.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Runtime.h"
#include "engine/services/HttpClient.h"
#include "tests/platform/FakeBackendServer.h"
#include "tests/platform/FramePump.h"
#include "tests/server/ApiCaller.h"
#include "tests/server/ServerProcess.h"

namespace {

using platform::BackendClient;
using platform::BackendError;
using platform::BackendRefusal;
using platform::LoginResult;

// Clients here share one runtime, its HTTP service and its main thread. Callbacks are expected on
// the test's own thread, so each wait runs frames instead of blocking.
class BackendClientTest : public testing::Test {
 protected:
  // The default limit of 10 s is shorter than the 15 s that RunFramesUntil allows, so a request
  // that times out is reported as a failure before the wait itself gives up.
  std::unique_ptr<BackendClient> Client(const std::string& url, bool offline = false,
                                        double timeout = 10.0) {
    return std::make_unique<BackendClient>(rt.service<engine::HttpClient>(), rt.mainThread(),
                                           platform::BackendSettings{url, offline, timeout});
  }
  // Logs in with a device and waits for the answer.
  std::optional<LoginResult> LoginAndWait(BackendClient& client, const std::string& device,
                                          std::optional<BackendError>* failure = nullptr) {
    std::optional<LoginResult> result;
    // Set by success and failure alike, so a failed login ends the wait at once and returns an
    // empty result.
    bool answered = false;
    client.LoginWithAndroidDeviceID(
        "FARMDAY", device, "Test Machine", "Linux", true,
        [&](const LoginResult& r) { result = r, answered = true; },
        [&](const BackendError& e) {
          if (failure) *failure = e;
          answered = true;
        });
    EXPECT_TRUE(RunFramesUntil(rt, [&] { return answered; }));
    return result;
  }
  // Ends on a value or on the failed flag, whichever comes first. After a failure the value is
  // empty, and the caller's ASSERT_TRUE stops the test there.
  template <class T>
  std::optional<T> Wait(std::optional<T>& value, bool& failed) {
    EXPECT_TRUE(RunFramesUntil(rt, [&] { return value.has_value() || failed; }));
    return value;
  }

  // Belongs to the fixture and so outlives the clients, which are locals of the test bodies and
  // are built on its services.
  engine::Runtime rt;
};

TEST_F(BackendClientTest, EveryAccountCallBeforeALoginIsRefusedAtOnce) {
  // Nothing listens here: a request that went out would fail later, not throw now.
  auto client = Client("http://127.0.0.1:1");
  // The refusal has to be thrown by the call itself; a call that returns normally counts as a
  // failure of the test.
  auto expectRefused = [](const std::function<void()>& call) {
    try {
      call();
      ADD_FAILURE() << "not refused";
    } catch (const BackendRefusal& e) {
      EXPECT_STREQ(e.what(), "Must be logged in to call this method");
    }
  };
  // Null callbacks are enough, because the call must throw before there is any answer to deliver.
  expectRefused([&] { client->UpdateUserData({{"GameData", "{}"}}, nullptr, nullptr); });
  expectRefused([&] { client->GetUserData("", nullptr, nullptr); });
  expectRefused([&] { client->UpdateUserTitleDisplayName("Joe", nullptr, nullptr); });
  expectRefused([&] { client->UpdatePlayerStatistics({{"TotalScore", 1, 0}}, nullptr, nullptr); });
  expectRefused([&] { client->GetLeaderboard("TotalScore", 0, 100, nullptr, nullptr); });
  EXPECT_FALSE(client->IsClientLoggedIn());
}

TEST_F(BackendClientTest, LogsInSavesReadsAndRanksThroughARealServer) {
  ServerProcess server;
  auto client = Client(server.url());
  // A name of its own makes the first login create an account, whatever other accounts the server
  // holds.
  const std::string device = UniqueName("device");
  // Compared inside the save's callback, to show that answers come back to the thread that runs
  // the frames and not to a network thread.
  const auto mainThread = std::this_thread::get_id();

  auto login = LoginAndWait(*client, device);
  ASSERT_TRUE(login);
  EXPECT_TRUE(login->newlyCreated);
  EXPECT_TRUE(client->IsClientLoggedIn());

  // Shared by the calls below and never reset, so the check at the end covers them all.
  bool failed = false;
  // Serves only as a mark that the answer came; the value the callback receives is not looked at.
  std::optional<bool> saved;
  client->UpdateUserData(
      {{"GameData", R"({"Coins":300})"}},
      [&](const bool&) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        saved = true;
      },
      [&](const BackendError&) { failed = true; });
  ASSERT_TRUE(Wait(saved, failed));

  std::optional<platform::UserDataResult> data;
  client->GetUserData(
      "", [&](const platform::UserDataResult& r) { data = r; },
      [&](const BackendError&) { failed = true; });
  ASSERT_TRUE(Wait(data, failed));
  // The result holds an optional map, so having an answer does not yet mean having data; this is
  // checked before at() is used.
  ASSERT_TRUE(data->data);
  EXPECT_EQ(data->data->at("GameData").value, R"({"Coins":300})");
  EXPECT_NE(data->requestText.find("accountId"), std::string::npos);

  std::optional<BackendError> nameError;
  // Here the error is the wanted answer, so it goes to nameError and leaves failed alone. The
  // one-letter name must be turned down with a code, while the longer one below is accepted.
  client->UpdateUserTitleDisplayName("J", nullptr, [&](const BackendError& e) { nameError = e; });
  ASSERT_TRUE(Wait(nameError, failed));
  EXPECT_EQ(nameError->code, "InvalidDisplayName");
  std::optional<std::string> nameAnswer;
  client->UpdateUserTitleDisplayName(
      "Farmer Joe", [&](const std::string& a) { nameAnswer = a; },
      [&](const BackendError&) { failed = true; });
  ASSERT_TRUE(Wait(nameAnswer, failed));
  EXPECT_NE(nameAnswer->find("Farmer Joe"), std::string::npos);

  // A statistic that no one else reports to, so the board must hold exactly one row.
  const std::string statistic = UniqueName("Score");
  std::optional<bool> reported;
  client->UpdatePlayerStatistics(
      {{statistic, 420, 0}}, [&](const bool&) { reported = true; },
      [&](const BackendError&) { failed = true; });
  ASSERT_TRUE(Wait(reported, failed));
  std::optional<platform::LeaderboardResult> board;
  client->GetLeaderboard(
      statistic, 0, 100, [&](const platform::LeaderboardResult& r) { board = r; },
      [&](const BackendError&) { failed = true; });
  ASSERT_TRUE(Wait(board, failed));
  ASSERT_TRUE(board->entries);
  ASSERT_EQ(board->entries->size(), 1u);
  const auto& entry = board->entries->front();
  // The row draws on the earlier steps: the name from the accepted rename, the account from the
  // login and the 420 just reported. Positions count from zero, so the leader is at 0.
  EXPECT_EQ(entry.displayName, "Farmer Joe");
  EXPECT_EQ(entry.accountId, login->accountId);
  EXPECT_EQ(entry.value, 420);
  EXPECT_EQ(entry.position, 0);
  EXPECT_EQ(entry.origination, "Android");

  // A second install of the same device finds the account.
  auto again = Client(server.url());
  // The second client starts without a session and shares only the device name with the first, so
  // the matching account must come from the server.
  auto second = LoginAndWait(*again, device);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->newlyCreated);
  EXPECT_EQ(second->accountId, login->accountId);
  EXPECT_FALSE(failed);
}

TEST_F(BackendClientTest, ABackendThatCannotBeReachedFailsTheLoginAsANetworkFailure) {
  struct Case {
    const char* name;
    std::string url;
    bool offline;
  };
  // The first and last rows use the same address and differ only in the offline flag. All three
  // must end in the same code, so a caller need not tell them apart.
  const Case cases[] = {
      {"offline", "http://127.0.0.1:1", true},
      {"no address", "", false},
      {"nothing listening", "http://127.0.0.1:1", false},
  };
  for (const Case& c : cases) {
    // A new client for each row, so no state carries over from the one before.
    auto client = Client(c.url, c.offline);
    std::optional<BackendError> failure;
    EXPECT_FALSE(LoginAndWait(*client, "device-1", &failure)) << c.name;
    ASSERT_TRUE(failure) << c.name;
    EXPECT_EQ(failure->code, "ConnectionError") << c.name;
    // Only the presence of a text is checked, as its wording may differ between the causes.
    EXPECT_FALSE(failure->message.empty()) << c.name;
    EXPECT_FALSE(client->IsClientLoggedIn()) << c.name;
  }
}

TEST_F(BackendClientTest, AHungBackendFailsWhenTheTimeLimitPasses) {
  FakeBackendServer hung(200, "{}", /*hang=*/true);
  // Half a second in place of the default 10 s, against a server that holds the login until it is
  // destroyed.
  auto client = Client(hung.url(), false, 0.5);
  const auto start = std::chrono::steady_clock::now();
  std::optional<BackendError> failure;
  EXPECT_FALSE(LoginAndWait(*client, "device-1", &failure));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->code, "ConnectionError");
  // Far above the 0.5 s limit to allow for a slow machine, yet below the default 10 s, so passing
  // shows that the given limit was used.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(BackendClientTest, GarbageAnswersAreFailuresAndLeaveTheClientLoggedOut) {
  // Well-formed JSON, 100 lists one inside another, so a refusal cannot come from bad syntax.
  const std::string deep = std::string(100, '[') + std::string(100, ']');
  struct Case {
    const char* name;
    int status;
    std::string body;
    const char* code;
  };
  // A reply with status 200 that cannot be used gives InvalidResponse, except the one over the
  // size limit, which is cut off and counts as a connection failure. With an error status, the
  // code comes from the body if it has one: 403 gives NotAuthorized, while an empty 500 gives
  // ServiceUnavailable. In the token row the raw string keeps the backslashes, so the line break
  // exists only after the JSON is parsed.
  const Case cases[] = {
      {"not JSON", 200, "<html>hello</html>", "InvalidResponse"},
      {"a list", 200, "[1,2]", "InvalidResponse"},
      {"nested too deep", 200, deep, "InvalidResponse"},
      {"too large", 200, "{\"a\":\"" + std::string(2 * 1024 * 1024, 'x') + "\"}",
       "ConnectionError"},  // abandoned mid-way: nothing over the bound is held
      {"members missing", 200, R"({"accountId":"A"})", "InvalidResponse"},
      {"members of the wrong type", 200,
       R"({"accountId":5,"sessionToken":"ab","newlyCreated":"yes","sessionExpiresAt":1})",
       "InvalidResponse"},
      {"a token that would forge a header", 200,
       R"({"accountId":"A","sessionToken":"ab\r\nX-Evil: 1","newlyCreated":true,"sessionExpiresAt":1})",
       "InvalidResponse"},
      {"server error without a body", 500, "", "ServiceUnavailable"},
      {"error with a code", 403, R"({"error":{"code":"NotAuthorized","message":"no"}})",
       "NotAuthorized"},
  };
  for (const Case& c : cases) {
    // Declared before the client, so the client is destroyed first and never outlives its server.
    FakeBackendServer fake(c.status, c.body);
    auto client = Client(fake.url());
    std::optional<BackendError> failure;
    EXPECT_FALSE(LoginAndWait(*client, "device-1", &failure)) << c.name;
    ASSERT_TRUE(failure) << c.name;
    EXPECT_EQ(failure->code, c.code) << c.name;
    // An answer that was partly readable, such as one with an accountId but no token, must not
    // leave a session behind.
    EXPECT_FALSE(client->IsClientLoggedIn()) << c.name;
  }
}

TEST_F(BackendClientTest, AnAnswerForAClientThatIsGoneIsDropped) {
  FakeBackendServer slow(200, "{}", /*hang=*/false);
  auto client = Client(slow.url());
  // Set by both callbacks, since a reply of {} would otherwise be reported as a failure.
  bool called = false;
  client->LoginWithCustomID(
      "FARMDAY", "x", true, [&](const LoginResult&) { called = true; },
      [&](const BackendError&) { called = true; });
  // Destroyed before any frame has run, so the answer can only be handled once the client is gone.
  client.reset();
  // At least 0.2 s of frames, time for the loopback answer to arrive and be handled; without it
  // the check below could pass merely because nothing had come yet.
  for (int i = 0; i < 100; ++i)
    rt.RunFrame(), std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_FALSE(called);
}

}  // namespace
