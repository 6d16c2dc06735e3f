// The cloud profile's login completions, fetch, statistic and leaderboard against a scripted
// backend that answers at once, as told.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/core/GameDataAsset.h"
#include "game/online/PlayFabManager.h"
#include "game/online/SaveForm.h"
#include "platform/device/DeviceInfo.h"
#include "tests/game/core/LogCapture.h"

namespace {

using game::BackendFailure;
using game::BackendLogin;
using game::PlayFabManager;
using Lines = std::vector<std::string>;

// Answers inside the call itself, so a callback has run before the request returns. A login and
// everything it sets off thus finish without waiting for later frames, which lets the tests
// compare complete logs in a fixed order. Each request also leaves a short text in `calls`,
// including requests that are then failed.
class ScriptedBackend : public game::BackendGateway {
 public:
  // Decides the answer to statistic updates as well as to the three logins.
  bool loginsSucceed = true;
  bool newAccount = true;
  // Three outcomes are scripted through two levels of optional. No value at all fails the request;
  // a value without a map is a reply with no data, whose second member is the text that gets
  // logged; a value with a map is a normal reply.
  std::optional<game::BackendUserData> userData =
      game::BackendUserData{std::nullopt, R"({"accountId":""})"};
  // Works like the user data: no value fails the request, while a value holding no list is a
  // successful reply with nothing in it.
  std::optional<game::BackendLeaderboard> board = game::BackendLeaderboard{
      std::vector<game::BackendLeaderboardEntry>{{"Joe", "ACCOUNT1", 0, 77, "Android"}}};
  // The three texts differ so that the log shows which one a handler uses. The custom login logs
  // the first, the device logins the second and the statistic the third.
  BackendFailure failure{"AccountNotFound", "no account has that identifier",
                         "AccountNotFound (HTTP 404): no account has that identifier"};
  Lines calls;

  // Writes and name changes succeed whatever the flags say; their failure callbacks are ignored.
  void UpdateUserData(const std::string& key, const std::string&, std::function<void()> ok,
                      std::function<void()>) override {
    calls.push_back("write " + key);
    ok();
  }
  void UpdateUserTitleDisplayName(const std::string& name,
                                  std::function<void(const std::string&)> ok,
                                  std::function<void(const std::string&)>) override {
    calls.push_back("name " + name);
    // This text comes back at the end of the "DisPlay Name Updated" log line, which is why the iOS
    // case expects {} there.
    ok("{}");
  }
  void LoginWithCustomID(const std::string&, const std::string& id, bool, LoginDone ok,
                         Failed failed) override {
    calls.push_back("custom " + id);
    Answer(ok, failed);
  }
  void LoginWithAndroidDeviceID(const std::string&, const std::string& id, const std::string&,
                                const std::string&, bool, LoginDone ok, Failed failed) override {
    calls.push_back("android " + id);
    Answer(ok, failed);
  }
  void LoginWithIOSDeviceID(const std::string&, const std::string& id, const std::string&,
                            const std::string&, bool, LoginDone ok, Failed failed) override {
    calls.push_back("ios " + id);
    Answer(ok, failed);
  }
  void GetUserData(const std::string& account, std::function<void(const game::BackendUserData&)> ok,
                   Failed failed) override {
    // The account is recorded even when empty, so a fetch for the logged-in account appears as
    // "read " with a trailing space.
    calls.push_back("read " + account);
    userData ? ok(*userData) : failed(failure);
  }
  void UpdatePlayerStatistic(const std::string& name, int32_t value, int32_t version,
                             std::function<void()> ok, Failed failed) override {
    calls.push_back("stat " + name + " " + std::to_string(value) + " v" + std::to_string(version));
    loginsSucceed ? ok() : failed(failure);
  }
  void GetLeaderboard(const std::string& stat, int32_t start, int32_t max,
                      std::function<void(const game::BackendLeaderboard&)> ok,
                      Failed failed) override {
    calls.push_back("board " + stat + " " + std::to_string(start) + " " + std::to_string(max));
    board ? ok(*board) : failed(failure);
  }

 private:
  // The account id is the same for new and existing accounts; only the flag tells the profile
  // which path to take.
  void Answer(const LoginDone& ok, const Failed& failed) {
    if (loginsSucceed)
      ok({"ACCOUNT1", newAccount});
    else
      failed(failure);
  }
};

class CloudProfileLogins : public testing::Test {
 protected:
  // Loads the menu scene with the chosen login kinds and runs one frame, after which the logins
  // have been made and answered. The flags are independent: none gives a profile that has not
  // logged in, and all three make it try each login in turn.
  PlayFabManager& Start(bool pc, bool android, bool ios) {
    rt.service<platform::DeviceInfo>().SetIdentifier("DEVICE");
    // The builder holds the parameters by reference, so the scene has to load before this method
    // returns, as it does below. It sets the fields right after adding the component, ahead of the
    // first frame.
    rt.scenes().Register("MainMenu", [&](engine::Scene& scene) {
      auto& profile = scene.Create("PlayFabManager").AddComponent<PlayFabManager>();
      profile.Gdata = rt.service<game::GameDataAsset>().record();
      profile.backend = backend;
      profile.PC = pc, profile.Andriod = android, profile.iOS = ios;
      profile.CustomID = "shared-id";
    });
    // Set before the scene loads because the login sends this score; the expected calls show it as
    // "stat TotalScore 77 v0".
    rt.service<game::GameDataAsset>().record()->TotalScores = 77;
    rt.LoadSceneNow("MainMenu");
    rt.RunFrame();
    return *PlayFabManager::Instance;
  }
  // Reads the record as it is now. The cases call it after Start, so a match with the logged text
  // also shows that the record did not change after it was pushed.
  std::string Record() { return game::WriteSaveForm(*rt.service<game::GameDataAsset>().record()); }

  engine::Runtime rt;
  // Shared with the profile, so a test can change the scripted answers after Start and affect the
  // next request.
  std::shared_ptr<ScriptedBackend> backend = std::make_shared<ScriptedBackend>();
  LogCapture log;
};

// `lines` is a function because the expected log contains the record's text, which is known only
// once the runtime exists. Lambdas without captures convert to this pointer type.
struct LoginCase {
  const char* name;
  bool pc, android, ios, newAccount;
  Lines (*lines)(const std::string& record);
  Lines calls;
};

class CloudProfileLoginCases : public CloudProfileLogins,
                               public testing::WithParamInterface<LoginCase> {};

TEST_P(CloudProfileLoginCases, RunTheirCompletionInOrder) {
  const LoginCase& c = GetParam();
  backend->newAccount = c.newAccount;
  PlayFabManager& profile = Start(c.pc, c.android, c.ios);
  EXPECT_EQ(log.lines(), c.lines(Record()));
  EXPECT_EQ(backend->calls, c.calls);
  EXPECT_TRUE(profile.IsLogin);
  // Only a new account's id is kept. For an existing one it stays empty, which is why those cases
  // expect "read " with no account.
  EXPECT_EQ(profile.playFabUserIdentifier(), c.newAccount ? "ACCOUNT1" : "");
  EXPECT_TRUE(profile.isLeaderboardReady());
}

// The scripted backend's user data is an empty map: an existing account's fetch finds nothing.
const std::string kEmptyFetch = R"({"accountId":""})";

INSTANTIATE_TEST_SUITE_P(
    Logins, CloudProfileLoginCases,
    testing::Values(
        LoginCase{"CustomNew",
                  true,
                  false,
                  false,
                  true,
                  [](const std::string& r) {
                    // The record and its success line sit together because the write is answered
                    // at once. The statistic and then the leaderboard follow.
                    return Lines{"User Created First Time",
                                 "HELOOOOOOOOOOOOOOO",
                                 r,
                                 "Data Send to PlayFab Server Sucessfully",
                                 "Stats Updated Succesfully",
                                 "HELOOOOOOO WORLD"};
                  },
                  {"custom shared-id", "write GameData", "stat TotalScore 77 v0",
                   "board TotalScore 0 100"}},
        LoginCase{"CustomExisting",
                  true,
                  false,
                  false,
                  false,
                  [](const std::string&) {
                    // The fetch finds no map, so it logs the request's text form and the "Null/NO
                    // Data" line. The statistic and leaderboard still go out afterwards.
                    return Lines{"User was Already Created", kEmptyFetch,
                                 "Null/NO Data Fetching from Server...",
                                 "Stats Updated Succesfully", "HELOOOOOOO WORLD"};
                  },
                  {"custom shared-id", "read ", "stat TotalScore 77 v0", "board TotalScore 0 100"}},
        LoginCase{"AndriodNew",
                  false,
                  true,
                  false,
                  true,
                  [](const std::string& r) {
                    // This path sends no statistic, so both the log and the calls go from the
                    // write straight to the leaderboard.
                    return Lines{"User Created First Time", "Poping Out Naming Pannel", r,
                                 "Data Send to PlayFab Server Sucessfully", "HELOOOOOOO WORLD"};
                  },
                  {"android DEVICE", "write GameData", "board TotalScore 0 100"}},
        LoginCase{"AndriodExisting",
                  false,
                  true,
                  false,
                  false,
                  [](const std::string&) {
                    // The fetch's two lines come before the naming line only because this backend
                    // answers in place; the profile asks for the data first and then goes on.
                    return Lines{"User was Already Created",
                                 kEmptyFetch,
                                 "Null/NO Data Fetching from Server...",
                                 "Poping Out Naming Pannel",
                                 "Stats Updated Succesfully",
                                 "HELOOOOOOO WORLD"};
                  },
                  {"android DEVICE", "read ", "stat TotalScore 77 v0", "board TotalScore 0 100"}},
        LoginCase{"iOSNew",
                  false,
                  false,
                  true,
                  true,
                  [](const std::string& r) {
                    // The record is pushed twice, once before the display name is sent and once
                    // after it is accepted. The name in the calls is empty because this fixture's
                    // record has none set.
                    return Lines{"User Created First Time",
                                 "Setting player display name",
                                 r,
                                 "Data Send to PlayFab Server Sucessfully",
                                 "DisPlay Name Updated Sucessfully{}",
                                 r,
                                 "Data Send to PlayFab Server Sucessfully",
                                 "Stats Updated Succesfully",
                                 "HELOOOOOOO WORLD"};
                  },
                  {"ios DEVICE", "write GameData", "name ", "write GameData",
                   "stat TotalScore 77 v0", "board TotalScore 0 100"}},
        LoginCase{"iOSExisting",
                  false,
                  false,
                  true,
                  false,
                  [](const std::string&) {
                    // An existing iOS account is not sent a name, so this matches the existing
                    // custom login apart from the login call itself.
                    return Lines{"User was Already Created", kEmptyFetch,
                                 "Null/NO Data Fetching from Server...",
                                 "Stats Updated Succesfully", "HELOOOOOOO WORLD"};
                  },
                  {"ios DEVICE", "read ", "stat TotalScore 77 v0", "board TotalScore 0 100"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudProfileLogins, FailedLoginsLogTheirOwnLinesAndClearTheLogin) {
  backend->loginsSucceed = false;
  // With all three kinds switched on, a failed login must not keep the next one from being tried.
  PlayFabManager& profile = Start(true, true, true);
  // One line comes from the custom login and two from Android. The last is from iOS, which logs
  // the cause without a heading of its own.
  EXPECT_EQ(log.lines(), (Lines{"Custom Login ErrorAccountNotFound", "Andriod Login Failed",
                                "Error is no account has that identifier",
                                "Error is no account has that identifier"}));
  EXPECT_FALSE(profile.IsLogin);
  EXPECT_EQ(backend->calls, (Lines{"custom shared-id", "android DEVICE", "ios DEVICE"}));
}

TEST_F(CloudProfileLogins, StatisticAndLeaderboardWaitForALogin) {
  PlayFabManager& profile = Start(false, false, false);
  profile.UpdatePlayerStat("TotalScore", 5);
  profile.GetLeaderboard("TotalScore");
  EXPECT_TRUE(backend->calls.empty());
  // The line comes from the leaderboard request, which logs it before checking for a login. The
  // statistic update returns without a word.
  EXPECT_EQ(log.lines(), Lines{"HELOOOOOOO WORLD"});
}

TEST_F(CloudProfileLogins, TheLeaderboardWithoutAListIsEmptyAndAFailedOneSaysSo) {
  PlayFabManager& profile = Start(false, false, false);
  // Set by hand so that requests reach the backend without a login adding its own lines and calls.
  profile.IsLogin = true;
  backend->board = game::BackendLeaderboard{std::nullopt};
  profile.GetLeaderboard("TotalScore");
  // Neither an empty reply nor a failed one may mark the leaderboard as ready.
  EXPECT_FALSE(profile.isLeaderboardReady());
  backend->board = std::nullopt;
  profile.GetLeaderboard("TotalScore");
  EXPECT_FALSE(profile.isLeaderboardReady());
  backend->loginsSucceed = false;
  profile.UpdatePlayerStat("TotalScore", 5);
  EXPECT_EQ(
      log.lines(),
      (Lines{"HELOOOOOOO WORLD", "Leader Board is Empty", "HELOOOOOOO WORLD", "LeaderBoard Failed",
             "Sending Stat FailedAccountNotFound (HTTP 404): no account has that identifier"}));
}

TEST_F(CloudProfileLogins, AFetchMergesOnlyItsKeyAndReportsWhatItCannotUse) {
  // The fetch goes out without a login, unlike the statistic and the leaderboard, so IsLogin is
  // left alone here.
  PlayFabManager& profile = Start(false, false, false);
  auto record = rt.service<game::GameDataAsset>().record();

  // A map without the key: nothing changes, nothing is logged.
  backend->userData = game::BackendUserData{
      std::map<std::string, std::optional<std::string>>{{"Other", R"({"LevelCompleted":9})"}},
      "{}"};
  profile.GetUserCustomData("GameData");
  EXPECT_TRUE(log.lines().empty());
  // The reply did carry a level of 9, but under another key, so it must not be merged.
  EXPECT_EQ(record->LevelCompleted, 0);

  // No map at all: the request's text form, then the line.
  backend->userData = game::BackendUserData{std::nullopt, R"({"accountId":"X"})"};
  profile.GetUserCustomData("GameData");
  EXPECT_EQ(log.lines(), (Lines{R"({"accountId":"X"})", "Null/NO Data Fetching from Server..."}));

  // The key is there: merged, then saved.
  backend->userData = game::BackendUserData{
      std::map<std::string, std::optional<std::string>>{{"GameData", R"({"LevelCompleted":9})"}},
      "{}"};
  profile.GetUserCustomData("GameData");
  EXPECT_EQ(record->LevelCompleted, 9);

  backend->userData = std::nullopt;
  profile.GetUserCustomData("GameData");
  // The log still holds the lines of the earlier steps, so only the newest is compared.
  EXPECT_EQ(log.lines().back(), "Failed to Fetch Data From Server");
}

}  // namespace
