// The cloud profile against real farmday-server processes: logins, saves and restores, and a
// backend that is down, hung or answering garbage.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/Settings.h"
#include "game/core/GameDataAsset.h"
#include "game/online/PlayFabManager.h"
#include "game/online/SaveForm.h"
#include "platform/backend/BackendService.h"
#include "platform/device/DeviceInfo.h"
#include "tests/game/core/LogCapture.h"
#include "tests/platform/FakeBackendServer.h"
#include "tests/platform/FramePump.h"
#include "tests/server/ApiCaller.h"
#include "tests/server/ServerProcess.h"

namespace {

using game::GameData;
using game::PlayFabManager;
using Lines = std::vector<std::string>;

// One launch of the game: a fresh runtime and settings store, the profile in the menu scene,
// the backend client at `url`.
class Launch {
 public:
  // Prepares a launch without loading the scene, so a test can still change the record before
  // Start. The device id, backend address and settings are in place by then because the login uses
  // them. `timeout` is in seconds and limits each backend request.
  Launch(const std::string& url, const std::string& deviceId,
         std::map<std::string, std::string> settings = {}, double timeout = 10.0) {
    rt_.service<platform::DeviceInfo>().SetIdentifier(deviceId);
    rt_.service<platform::BackendService>().Configure({url, false, timeout});
    for (const auto& [key, value] : settings) Store().SetString(key, value);
    rt_.scenes().Register("MainMenu", [this](engine::Scene& scene) {
      auto& profile = scene.Create("PlayFabManager").AddComponent<PlayFabManager>();
      // Only the record is handed over; tests choose the kinds of login through the settings store
      // instead of setting fields.
      profile.Gdata = Record();
    });
  }
  PlayFabManager& Start() {
    rt_.LoadSceneNow("MainMenu");
    rt_.RunFrame();
    // Instance is a single static for the whole process, so one launch is finished before the next
    // one starts.
    return *PlayFabManager::Instance;
  }
  // Looks through the whole log, so a line that is already there ends the wait at once. To wait
  // for a repeat, compare Count with the number expected.
  bool RunUntilLogged(const std::string& line, double seconds = 15) {
    return RunFramesUntil(
        rt_, [&] { return Count(line) > 0; }, seconds);
  }
  long Count(const std::string& line) const {
    const Lines lines = log.lines();
    return std::count(lines.begin(), lines.end(), line);
  }
  std::shared_ptr<GameData> Record() { return rt_.service<game::GameDataAsset>().record(); }
  engine::SettingsStore& Store() { return rt_.service<engine::Settings>().store(); }
  engine::Runtime& runtime() { return rt_; }

  // Declared before the runtime, so it is created first and destroyed last and is there for the
  // runtime's whole life.
  LogCapture log;

 private:
  engine::Runtime rt_;
};

// The positions of `wanted` in `lines`, in order; -1 for one that does not follow the previous.
std::vector<long> PositionsInOrder(const Lines& lines, const Lines& wanted) {
  std::vector<long> positions;
  auto from = lines.begin();
  for (const std::string& line : wanted) {
    auto found = std::find(from, lines.end(), line);
    positions.push_back(found == lines.end() ? -1 : found - lines.begin());
    // A missing line leaves the start where it was, so one gap does not spoil the rest. For the
    // log a, b, c and the wanted b, a, c this gives 1, -1, 2. Moving past a match means a line
    // wanted twice must be logged twice.
    if (found != lines.end()) from = found + 1;
  }
  return positions;
}

// Reads the stored record behind the game's back by logging in as the same device through a
// separate client. Each call opens a new session. An account without a saved record gives an empty
// string.
std::string ServerCopy(ServerProcess& server, const std::string& device) {
  ApiCaller api(server.port());
  const std::string session = api.LoginDevice(device).at("sessionToken");
  nlohmann::json data =
      api.Post(common::wire::kUserDataGet, nlohmann::json::object(), session).body;
  return data["data"].contains("GameData") ? data["data"]["GameData"].value("value", "") : "";
}

TEST(CloudProfileOnServer, TheFirstRunCreatesTheAccountAndPushesTheRecord) {
  ServerProcess server;
  const std::string device = UniqueName("device");
  Launch launch(server.url(), device);
  PlayFabManager& profile = launch.Start();
  ASSERT_TRUE(launch.RunUntilLogged("Data Send to PlayFab Server Sucessfully"));
  // The leaderboard is a request of its own and may still be on its way when the push is
  // confirmed.
  ASSERT_TRUE(RunFramesUntil(launch.runtime(), [&] { return profile.isLeaderboardReady(); }));

  // Nothing changes the record after the push, so its present text is also the text that was
  // logged and sent.
  const std::string record = game::WriteSaveForm(*launch.Record());
  // The success line comes last here because the reply needs a trip to the server, whereas a
  // backend that answers in place gets it logged before the greeting.
  const auto positions = PositionsInOrder(
      launch.log.lines(), {"User Created First Time", "Poping Out Naming Pannel", record,
                           "HELOOOOOOO WORLD", "Data Send to PlayFab Server Sucessfully"});
  for (size_t i = 0; i < positions.size(); ++i) EXPECT_GE(positions[i], 0) << i;
  // The four lines of the login's completion come one right after the other.
  EXPECT_EQ(positions[1], positions[0] + 1);
  EXPECT_EQ(positions[2], positions[1] + 1);
  EXPECT_EQ(positions[3], positions[2] + 1);
  EXPECT_EQ(launch.Count("Stats Updated Succesfully"), 0);  // no statistic on this path
  EXPECT_TRUE(profile.IsLogin);
  EXPECT_FALSE(profile.playFabUserIdentifier().empty());
  EXPECT_EQ(profile.DeviceId, device);
  EXPECT_FALSE(profile.OS.empty());
  EXPECT_EQ(ServerCopy(server, device), record);
}

TEST(CloudProfileOnServer, ASecondInstallOfTheDeviceGetsTheSavedRecordBackMerged) {
  ServerProcess server;
  const std::string device = UniqueName("device");
  std::string saved;
  {
    Launch first(server.url(), device);
    first.Start();
    ASSERT_TRUE(first.RunUntilLogged("Data Send to PlayFab Server Sucessfully"));
    // This is the same object the profile holds, so the edits below are what SendGameData sends.
    auto record = first.Record();
    record->LevelCompleted = 7;
    record->TotalScores = 4200;
    record->Coins = 150;  // spent below the starting balance
    record->PlayerName = "Farmer Noor";
    record->SetPlayerName = true;
    record->FirstTime = false;
    PlayFabManager::Instance->SendGameData();
    // The first push already logged this line, so the second can only be recognised by the count.
    ASSERT_TRUE(RunFramesUntil(first.runtime(), [&] {
      return first.Count("Data Send to PlayFab Server Sucessfully") == 2;
    }));
    saved = game::WriteSaveForm(*record);
  }
  ASSERT_EQ(ServerCopy(server, device), saved);

  Launch second(server.url(), device);  // a fresh settings store
  // Taken before Start because the merge may change it.
  const int32_t startingCoins = second.Record()->Coins;
  PlayFabManager& profile = second.Start();
  ASSERT_TRUE(second.RunUntilLogged("Updating Data From Server"));
  ASSERT_TRUE(second.RunUntilLogged("Stats Updated Succesfully"));
  ASSERT_TRUE(RunFramesUntil(second.runtime(), [&] { return profile.isLeaderboardReady(); }));
  auto record = second.Record();
  EXPECT_EQ(record->LevelCompleted, 7);
  EXPECT_EQ(record->TotalScores, 4200);
  // The merge keeps the larger amount, so a saved 150 does not lower a higher starting balance.
  EXPECT_EQ(record->Coins, std::max(150, startingCoins));
  EXPECT_EQ(record->PlayerName, "Farmer Noor");
  EXPECT_TRUE(record->SetPlayerName);
  EXPECT_FALSE(record->FirstTime);
  EXPECT_EQ(second.Count("User was Already Created"), 1);
  EXPECT_EQ(second.Count("User Created First Time"), 0);
  EXPECT_TRUE(profile.playFabUserIdentifier().empty());  // the fetch reads the logged-in account
  // The merged record went back to both copies.
  EXPECT_EQ(second.Store().GetString("GameData"), game::WriteSaveForm(*record));
  // The push of the merged record is confirmed by asking the server itself, again and again while
  // frames run, until its copy matches.
  ASSERT_TRUE(RunFramesUntil(second.runtime(), [&] {
    return ServerCopy(server, device) == game::WriteSaveForm(*record);
  }));
}

TEST(CloudProfileOnServer, TheCustomLoginSharesOneAccountBetweenInstalls) {
  ServerProcess server;
  // Android is switched off explicitly because a launch without settings logs in that way, which
  // would add a second account tied to the device.
  const std::map<std::string, std::string> customOnly = {
      {PlayFabManager::kPCSetting, "True"},
      {PlayFabManager::kAndriodSetting, "False"},
      {PlayFabManager::kCustomIdSetting, UniqueName("shared")}};
  {
    // The two installs use different device ids, so only the custom id can lead them to the same
    // account.
    Launch first(server.url(), UniqueName("device-a"), customOnly);
    first.Start();
    ASSERT_TRUE(first.RunUntilLogged("Stats Updated Succesfully"));
    EXPECT_EQ(PositionsInOrder(first.log.lines(),
                               {"User Created First Time", "HELOOOOOOOOOOOOOOO"})[1] >= 0,
              true);
    // Counts cannot be negative, so a sum of zero means neither line was logged.
    EXPECT_EQ(first.Count("Andriod Login Failed") + first.Count("Poping Out Naming Pannel"), 0);
  }
  Launch second(server.url(), UniqueName("device-b"), customOnly);
  second.Start();
  ASSERT_TRUE(second.RunUntilLogged("Stats Updated Succesfully"));
  EXPECT_EQ(second.Count("User was Already Created"), 1);
  EXPECT_EQ(second.Count("User Created First Time"), 0);
}

TEST(CloudProfileOnServer, AnIOSFirstRunSendsTheDisplayNameAndTheRecord) {
  ServerProcess server;
  const std::string device = UniqueName("device");
  Launch launch(
      server.url(), device,
      {{PlayFabManager::kiOSSetting, "True"}, {PlayFabManager::kAndriodSetting, "False"}});
  // Set before Start because the first login sends the name straight away.
  launch.Record()->PlayerName = "Farmer Ida";
  launch.Start();
  ASSERT_TRUE(launch.RunUntilLogged("Stats Updated Succesfully"));
  // The rest of the line is the server's reply, so an exact match will not do; the prefix and the
  // name inside it are checked instead.
  ASSERT_TRUE(RunFramesUntil(launch.runtime(), [&] {
    const Lines lines = launch.log.lines();
    return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.rfind("DisPlay Name Updated Sucessfully{", 0) == 0 &&
             l.find("Farmer Ida") != std::string::npos;
    });
  }));
  EXPECT_EQ(launch.Count("User Created First Time"), 1);
  EXPECT_EQ(launch.Count("Setting player display name"), 1);
}

TEST(CloudProfileOnServer, ABackendThatIsDownHungOrBrokenLeavesTheGameOffline) {
  // The servers outlive every launch in the loop. One accepts requests but never answers, one
  // answers 200 with something that is not JSON, and one answers 503 with HTML.
  FakeBackendServer hung(200, "{}", /*hang=*/true);
  FakeBackendServer garbage(200, "\x01\x02 not json at all");
  FakeBackendServer failing(503, "<html>busy</html>");
  struct Case {
    const char* name;
    std::string url;
  };
  const Case cases[] = {
      {"nothing listening", "http://127.0.0.1:1"},
      {"hung", hung.url()},
      {"garbage", garbage.url()},
      {"failing", failing.url()},
  };
  for (const Case& c : cases) {
    // Half a second is enough for the hung server to time out well within the 15 seconds that
    // RunUntilLogged waits.
    Launch launch(c.url, "device-offline", {}, 0.5);
    PlayFabManager& profile = launch.Start();
    ASSERT_TRUE(launch.RunUntilLogged("Andriod Login Failed")) << c.name;
    // The frames kept coming while the login was out; the failure is two lines.
    const Lines lines = launch.log.lines();
    auto failed = std::find(lines.begin(), lines.end(), "Andriod Login Failed");
    // The failure line was found above, so stepping one past it is valid; this makes sure there is
    // a line to read there.
    ASSERT_NE(failed + 1, lines.end()) << c.name;
    EXPECT_EQ((failed + 1)->rfind("Error is ", 0), 0u) << c.name;
    EXPECT_FALSE(profile.IsLogin) << c.name;
    launch.Record()->Coins = 999;
    // No frame is run before the check: without a login the refusal is logged within the call
    // itself.
    profile.SendGameData();
    EXPECT_EQ(launch.log.lines().back(),
              ",.,.,..,.,.,., Exception././././//Must be logged in to call this method")
        << c.name;
    // The local save must succeed although the cloud copy was refused, so progress made offline is
    // kept.
    EXPECT_NE(launch.Store().GetString("GameData").find("\"Coins\":999"), std::string::npos);
  }
}

}  // namespace
