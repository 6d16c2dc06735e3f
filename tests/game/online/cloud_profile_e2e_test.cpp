// The whole game against a real farmday-server: the headless game under the driver, its frames
// stepped while the network answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "tests/e2e/DrivenGame.h"
#include "tests/server/ApiCaller.h"
#include "tests/server/ServerProcess.h"

namespace {

using Lines = std::vector<std::string>;
using e2e::DrivenGame;

// Steps frames, with the wall clock running, until the log holds `line`.
bool StepUntilLogged(DrivenGame& game, const std::string& line, double seconds = 20) {
  // The limit is wall-clock time because the replies come from another process, and stepping more
  // frames does not make them arrive sooner.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    // The whole log is searched each time, before any frame is stepped. A line logged earlier
    // therefore counts at once, and callers can wait for several lines without knowing which comes
    // first.
    const Lines lines = game.LogLines();
    if (std::find(lines.begin(), lines.end(), line) != lines.end()) return true;
    game.Ok({{"cmd", "frames"}, {"count", 2}});
    // The pause gives the server and the network time to answer between steps.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Gives the position in the whole log, not the distance from `from`, and -1 when the line is
// absent. The search includes `from` itself, which must lie within the log, so callers assert that
// a result is not -1 before passing it on.
long IndexOf(const Lines& lines, const std::string& line, long from = 0) {
  auto found = std::find(lines.begin() + from, lines.end(), line);
  return found == lines.end() ? -1 : found - lines.begin();
}

TEST(CloudProfileEndToEnd, AFirstRunCreatesTheAccountPushesTheRecordAndTheNextInstallGetsItBack) {
  // Declared before the games, so it is destroyed after them and stays up while they run.
  ServerProcess server;
  const std::string device = UniqueName("device");
  std::string saved;
  {
    DrivenGame game({"--backend-url", server.url(), "--device-id", device});
    ASSERT_TRUE(StepUntilLogged(game, "Data Send to PlayFab Server Sucessfully"));
    const Lines lines = game.LogLines();
    // In this order; the push client's worker thread may log between them.
    const long created = IndexOf(lines, "User Created First Time");
    ASSERT_GE(created, 0);
    const long naming = IndexOf(lines, "Poping Out Naming Pannel", created);
    ASSERT_GT(naming, created);
    // The record is logged as bare JSON whose values vary, so it is recognised by its first field
    // rather than by the full text.
    const auto record = std::find_if(lines.begin() + naming, lines.end(), [](const std::string& l) {
      return l.rfind("{\"LevelCompleted\":", 0) == 0;
    });
    ASSERT_NE(record, lines.end());
    const long recordAt = record - lines.begin();
    const long hello = IndexOf(lines, "HELOOOOOOO WORLD", recordAt);
    ASSERT_GT(hello, recordAt);
    EXPECT_GT(IndexOf(lines, "Data Send to PlayFab Server Sucessfully", hello), hello);
    // The logged text is kept as it stands, since the server must hold exactly the same string.
    saved = *record;
    game.Finish();
  }
  // The server holds the record.
  ApiCaller api(server.port());
  const std::string session = api.LoginDevice(device).at("sessionToken");
  EXPECT_EQ(api.Post(common::wire::kUserDataGet, nlohmann::json::object(), session)
                .body["data"]["GameData"]["value"],
            saved);

  // Progress made elsewhere reaches the server; a second install of the device merges it.
  nlohmann::json record = nlohmann::json::parse(saved);
  record["LevelCompleted"] = 7;
  record["Coins"] = 900;
  record["FirstTime"] = false;
  record["PlayerName"] = "Farmer Noor";
  record["SetPlayerName"] = true;
  // The record travels as a string inside the request's JSON, hence the dump() of an object that
  // is itself placed in an object.
  ASSERT_EQ(
      api.Post(common::wire::kUserDataUpdate, {{"data", {{"GameData", record.dump()}}}}, session)
          .status,
      200);
  DrivenGame second({"--backend-url", server.url(), "--device-id", device});
  ASSERT_TRUE(StepUntilLogged(second, "Stats Updated Succesfully"));
  ASSERT_TRUE(StepUntilLogged(second, "Updating Data From Server"));
  const nlohmann::json merged = second.Ok({{"cmd", "record"}})["record"];
  EXPECT_EQ(merged["LevelCompleted"], 7);
  EXPECT_EQ(merged["Coins"], 900);
  EXPECT_EQ(merged["FirstTime"], false);
  // The saved name is shown in the menu and goes to the server as the display name.
  EXPECT_EQ(merged["PlayerName"], "Farmer Noor");
  EXPECT_EQ(second.Text("NameText"), "Farmer Noor");
  EXPECT_TRUE(
      StepUntilLogged(second, R"(DisPlay Name Updated Sucessfully{"displayName":"Farmer Noor"})"));
  const Lines lines = second.LogLines();
  EXPECT_GE(IndexOf(lines, "User was Already Created"), 0);
  // Finding the creation line here would mean the second install had been given an account of its
  // own instead of the first one's.
  EXPECT_EQ(IndexOf(lines, "User Created First Time"), -1);
}

TEST(CloudProfileEndToEnd, WithTheServerDownOrOfflineTheGamePlaysOn) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* error;
  };
  // A null error means that only the "Error is " prefix is checked, because the wording of a
  // refused connection is not fixed here. The offline case has a text of its own to compare.
  const Case cases[] = {
      {"down", {"--backend-url", "http://127.0.0.1:1"}, nullptr},
      {"offline", {"--offline"}, "Error is the game is offline"},
  };
  for (const Case& c : cases) {
    DrivenGame game(c.args);
    ASSERT_TRUE(StepUntilLogged(game, "Andriod Login Failed")) << c.name;
    const Lines lines = game.LogLines();
    const long failed = IndexOf(lines, "Andriod Login Failed");
    // The cause must directly follow the failure line. Both are read from one snapshot of the log,
    // and this check keeps the index below within it.
    ASSERT_LT(failed + 1, static_cast<long>(lines.size())) << c.name;
    EXPECT_EQ(lines[failed + 1].rfind("Error is ", 0), 0u) << c.name;
    if (c.error) {
      EXPECT_EQ(lines[failed + 1], c.error) << c.name;
    }
    // Still running and answering.
    EXPECT_EQ(game.Advance(1.0)["scene"], "MainMenu") << c.name;
    // A zero result shows that the failed login did not spoil the shutdown either.
    EXPECT_EQ(game.Finish(), 0) << c.name;
  }
}

}  // namespace
