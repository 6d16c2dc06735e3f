// Levels whose errand is the guide marker: reaching it on level 0, waking the children from it
// on level 2. Each run starts straight in the gameplay scene at its level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GamePlayLevel.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::StartIn;
using e2e::StartWithOk;

namespace {

// Counts how often a clip was started, by either of the two starting operations; other events for
// the same clip do not count. The total covers the whole list passed in, not just what is new
// since an earlier call.
int Clicks(const Json& events, const std::string& clip) {
  int n = 0;
  for (const Json& e : events)
    if (e["clip"] == clip && (e["op"] == "oneshot" || e["op"] == "play")) ++n;
  return n;
}

// Reads the record from the settings store, not from the running game. Without a GameData entry it
// returns a null Json, so a caller should check is_object() before reading fields.
Json SavedRecord(DrivenGame& game) {
  Json entries = game.Ok({{"cmd", "prefs"}})["entries"];
  if (!entries.contains("GameData")) return Json();
  return Json::parse(entries["GameData"].get<std::string>());
}

TEST(GamePlayLevelZero, TheObjectiveTypesItselfOutWithOneClickPerCharacter) {
  DrivenGame game = StartIn(0);
  game.Advance(1.0);
  // Text and sounds are read with no time advanced between them; a character typed in between
  // would upset the exact match.
  const std::string partial = game.Text("ObjectiveText");
  const int partialClicks = Clicks(game.Ok({{"cmd", "sounds"}})["events"], "typewritterEfect");
  EXPECT_FALSE(partial.empty());
  // size() counts bytes, so this equality holds for text with one byte per character. An objective
  // with accented letters in UTF-8 would need another count.
  EXPECT_EQ(partialClicks, static_cast<int>(partial.size()));
  EXPECT_FALSE(game.Visible("ObjectivePanel/OkButton"));

  ASSERT_TRUE(game.Until({{"object", "ObjectivePanel/OkButton"}, {"active", true}}, 10.0));
  const std::string whole = game.Text("ObjectiveText");
  EXPECT_GT(whole.size(), partial.size());
  EXPECT_EQ(whole.substr(0, partial.size()), partial);
  // The sound log runs on from the start of the level, so the total is compared with the whole
  // text and not with the part typed since the first reading.
  EXPECT_EQ(Clicks(game.Ok({{"cmd", "sounds"}})["events"], "typewritterEfect"),
            static_cast<int>(whole.size()));
}

TEST(GamePlayLevelZero, OkStartsTheLevelWithTheTimerOneSecondDown) {
  DrivenGame game = StartIn(0);
  // The state before OK is checked first, so that the opposite checks after it show a change made
  // by starting the level.
  EXPECT_FALSE(game.Visible("Player"));
  EXPECT_TRUE(game.Visible("Mama"));
  StartWithOk(game);
  EXPECT_FALSE(game.Visible("ObjectivePanel"));
  EXPECT_TRUE(game.Visible("Player"));
  EXPECT_FALSE(game.Visible("Mama"));
  EXPECT_FALSE(game.Visible("CutCam0"));
  EXPECT_TRUE(game.Visible("PlayerPanel"));
  EXPECT_EQ(game.Text("TimerText"), "00:59");
  EXPECT_EQ(game.Text("MissionObjective"), "Walk out to the marker in the yard.");
  EXPECT_EQ(Clicks(game.Ok({{"cmd", "sounds"}})["events"], "GamePlayClip"), 1);
  const Json player = game.Object("Player")["position"];
  const Json spawn = game.Object("PlayerPos0")["position"];
  // Only x and z are compared. The height at index 1 is left out, so settling on the ground does
  // not matter.
  EXPECT_NEAR(player[0].get<double>(), spawn[0].get<double>(), 0.05);
  EXPECT_NEAR(player[2].get<double>(), spawn[2].get<double>(), 0.05);
}

// The win waits 3 s of real time after the marker hides, paused game or not.
class ReachingTheMarker : public ::testing::TestWithParam<bool> {};

TEST_P(ReachingTheMarker, HidesItAndOpensTheWinPanelThreeRealSecondsLater) {
  const bool pauseInBetween = GetParam();
  DrivenGame game = StartIn(0);
  StartWithOk(game);
  ASSERT_TRUE(game.Visible("Marker"));
  game.Ok({{"cmd", "teleport"}, {"name", "Player"}, {"to", "Marker"}});
  // Lets the game run two frames after the teleport, so that it can notice the player at the
  // marker.
  game.Ok({{"cmd", "frames"}, {"count", 2}});
  EXPECT_FALSE(game.Visible("Marker"));
  // The pause panel takes 1.2 s to open and then all but stops game time. A wait counted in game
  // time would miss the window below, which is the same for both cases.
  if (pauseInBetween) game.Click("PlayerPanel/OpenPausePanel");
  // Brackets the 3 s from both sides: closed at 2.85 s, open by about 3.15 s.
  game.Advance(2.85);
  EXPECT_FALSE(game.Visible("WinPanel"));
  EXPECT_TRUE(game.Until({{"object", "WinPanel"}, {"active", true}}, 0.3));
}

INSTANTIATE_TEST_SUITE_P(GamePlayLevelZero, ReachingTheMarker, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Paused" : "Running"; });

TEST(GamePlayLevelZero, ThePlayerCanWalkOutOfTheHouseToTheMarker) {
  DrivenGame game = StartIn(0);
  StartWithOk(game);
  // Walks instead of teleporting, so a blocked way out of the house makes this fail. The 30 s
  // allowed fit within the level's 60 s.
  Json walk = game.Ok({{"cmd", "walk"}, {"to", "Marker"}, {"seconds", 30}});
  EXPECT_EQ(walk["arrived"], true);
  EXPECT_TRUE(game.Until({{"object", "WinPanel"}, {"active", true}}, 4.0));
}

// The LevelCompleted value before and after winning level 0.
struct Progress {
  int unlockedBefore;
  int unlockedAfter;
};

class WinningLevelZero : public ::testing::TestWithParam<Progress> {};

// Progress rises only when the level won was the highest one open; the record is saved either way.
TEST_P(WinningLevelZero, RaisesProgressOnlyFromTheHighestUnlockedLevelAndSaves) {
  const Progress p = GetParam();
  DrivenGame game = StartIn(0);
  // Set before the level is won, because the win compares the level with this value. From 0, level
  // 0 is the highest one open and the value becomes 1; from 3 it is an old level and the value
  // stays 3.
  game.Ok({{"cmd", "set_record"}, {"fields", {{"LevelCompleted", p.unlockedBefore}}}});
  StartWithOk(game);
  game.Ok({{"cmd", "teleport"}, {"name", "Player"}, {"to", "Marker"}});
  ASSERT_TRUE(game.Until({{"object", "WinPanel"}, {"active", true}}, 4.0));
  EXPECT_EQ(game.Ok({{"cmd", "record"}})["record"]["LevelCompleted"], p.unlockedAfter);
  // The live record was checked above; this looks at the stored copy, which must agree with it.
  const Json saved = SavedRecord(game);
  ASSERT_TRUE(saved.is_object()) << "no GameData in the settings store";
  EXPECT_EQ(saved["LevelCompleted"], p.unlockedAfter);
  EXPECT_EQ(saved["FirstTime"], false);
}

INSTANTIATE_TEST_SUITE_P(GamePlayLevelZero, WinningLevelZero,
                         ::testing::Values(Progress{0, 1}, Progress{3, 3}), [](const auto& info) {
                           return "Unlocked" + std::to_string(info.param.unlockedBefore);
                         });

TEST(GamePlayLevelTwo, TheMarkerOffersTheWakeUpButtonAndTheChildrenWakeBeforeTheWin) {
  DrivenGame game = StartIn(2);
  StartWithOk(game);
  EXPECT_FALSE(game.Visible("WakeUpKidsBtn"));
  const Json sonInBed = game.Object("Son/Figure")["position"];
  const Json daughterInBed = game.Object("Daughter/Figure")["position"];
  game.Ok({{"cmd", "teleport"}, {"name", "Player"}, {"to", "Marker"}});
  ASSERT_TRUE(game.Until({{"object", "WakeUpKidsBtn"}, {"active", true}}, 0.5));
  EXPECT_TRUE(game.Visible("Marker"));
  // Two seconds pass with the button showing but not pressed, so the movement checked later can be
  // put down to the click.
  game.Advance(2.0);
  EXPECT_EQ(game.Object("Son/Figure")["position"], sonInBed) << "the son woke up by himself";

  game.Click("PlayerPanel/WakeUpKidsBtn");
  EXPECT_FALSE(game.Visible("WakeUpKidsBtn"));
  // The win is timed from the click here, not from reaching the marker: not yet at 2.85 s, and
  // open within the next 0.3 s.
  game.Advance(2.85);
  EXPECT_FALSE(game.Visible("WinPanel"));
  // Distance over the ground, from x and z only: shifts of 0.6 and 0.8 give 1.0. A child who only
  // sits up, changing height, would not pass.
  auto moved = [](const Json& a, const Json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(),
                      a[2].get<double>() - b[2].get<double>());
  };
  EXPECT_GT(moved(game.Object("Son/Figure")["position"], sonInBed), 0.8);
  EXPECT_GT(moved(game.Object("Daughter/Figure")["position"], daughterInBed), 0.8);
  EXPECT_TRUE(game.Until({{"object", "WinPanel"}, {"active", true}}, 0.3));
  // The marker stayed visible when the player reached it, unlike on level 0, and must be gone once
  // the win panel is open.
  EXPECT_FALSE(game.Visible("Marker"));
}

}  // namespace

// A pause during the 3 s before the win panel, fully open or still opening when the win comes:
// the pause panel gives way, the win panel opens and its buttons take a tap.
class PausingBeforeTheWin : public ::testing::TestWithParam<double> {};

TEST_P(PausingBeforeTheWin, NeverLeavesTheGameStuck) {
  // Seconds between reaching the marker and pausing. The win comes at 3 s and the pause panel
  // needs 1.2 s to open: a pause at 0.5 is fully open by 1.7, while one at 2.6 would need until
  // 3.8 and is caught halfway.
  const double pauseAfter = GetParam();
  DrivenGame game = StartIn(0);
  StartWithOk(game);
  game.Ok({{"cmd", "teleport"}, {"name", "Player"}, {"to", "Marker"}});
  game.Ok({{"cmd", "frames"}, {"count", 2}});
  game.Advance(pauseAfter);
  game.Click("PlayerPanel/OpenPausePanel");
  ASSERT_TRUE(game.Until({{"object", "WinPanel"}, {"active", true}}, 3.5));
  EXPECT_FALSE(game.Visible("PausePanel"));
  ASSERT_TRUE(game.Until({{"object", "WinPanel/nextlvl"}, {"active", true}}, 3.0))
      << "the win panel finishes opening";
  // An exact 1 is expected: the body must end at full size, not be left partway through growing.
  EXPECT_EQ(game.Object("WinPanel/Body")["scale"][0], 1.0);
  // Longer than the 1.2 s the pause panel takes to open, so an opening that was still running when
  // the win came would have shown itself by now.
  game.Advance(2.0);
  EXPECT_FALSE(game.Visible("PausePanel")) << "the pause panel does not come back";
  // Proves that the panel takes a tap and that restarting brings back normal speed, even after a
  // pause had slowed the game.
  game.Click("WinPanel/Restart");
  game.Ok({{"cmd", "frames"}, {"count", 2}});
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["timeScale"], 1.0);
  EXPECT_FALSE(game.Visible("WinPanel"));
}

INSTANTIATE_TEST_SUITE_P(GamePlayLevelZero, PausingBeforeTheWin, ::testing::Values(0.5, 2.6),
                         [](const auto& info) {
                           // Any bound between 0.5 and 2.6 would tell the two cases apart; a
                           // further value needs a name of its own, since test names must be
                           // unique.
                           return info.param < 1.0 ? "PauseFullyOpen" : "PauseStillOpening";
                         });
