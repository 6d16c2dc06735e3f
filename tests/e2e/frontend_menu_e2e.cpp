/*
 * Drives the main menu from outside: clicks, typed text and elapsed time go in as commands, and
 * the checks read back object states, the player record, stored preferences, log lines and sound
 * events. Each test starts its own game, so no state passes between tests. Where the output of one
 * action matters, a test first takes the stream's next position and then asks only for what came
 * since. Panels open over time, so the tests wait for a button to become active, or let enough
 * time pass, before they go on.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DrivenGame.h"
#include "FrontEnd.h"

using e2e::DrivenGame;
using e2e::Json;
using e2e::NamedPlayer;

namespace {

// Reads the x component alone; a button at rest has scale 1.
double ScaleOf(DrivenGame& game, const std::string& name) {
  return game.Object(name)["scale"][0].get<double>();
}

// Counts whole lines equal to the text; a line that merely contains it does not count.
int CountLines(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

TEST(MainMenu, AFirstStartAsksForANameAndGrowsThePanelInRealTime) {
  DrivenGame game;
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["scene"], "MainMenu");
  game.Ok({{"cmd", "frames"}, {"count", 1}});
  EXPECT_TRUE(game.Visible("EnterUrNamePanel"));
  // The three steps add up to 0.55, 0.90 and 1.20 s. The box needs 0.6 s, the Yes button is done
  // at 0.85 s and the No button at 1.10 s, so each sample falls clear of a boundary.
  game.Advance(0.55);
  EXPECT_LT(ScaleOf(game, "EnterUrNamePanel/YesButton"), 0.01) << "the box grows first (0.6 s)";
  game.Advance(0.35);
  EXPECT_EQ(ScaleOf(game, "EnterUrNamePanel/YesButton"), 1.0) << "then the Yes button (0.25 s)";
  game.Advance(0.3);
  EXPECT_EQ(ScaleOf(game, "EnterUrNamePanel/NoButton"), 1.0) << "then the No button (0.25 s)";
}

TEST(MainMenu, YesWithAnEmptyFieldShakesAndStoresNothingATypedNameIsTakenAndSaved) {
  DrivenGame game;
  // Longer than the 1.10 s the panel takes to grow, so a scale other than 1 after the press comes
  // from the shake and not from the opening.
  game.Advance(1.5);
  // The whole record is kept, so a change to any field by the empty press would show, not just one
  // to the name.
  const Json before = game.Ok({{"cmd", "record"}})["record"];
  game.Click("YesButton");
  game.Advance(0.2);
  EXPECT_NE(ScaleOf(game, "YesButton"), 1.0) << "the Yes button shakes";
  game.Advance(1.0);
  EXPECT_EQ(ScaleOf(game, "YesButton"), 1.0) << "and settles after 1 s";
  EXPECT_EQ(game.Ok({{"cmd", "record"}})["record"], before);
  EXPECT_TRUE(game.Visible("EnterUrNamePanel"));

  game.Ok({{"cmd", "type"}, {"name", "NameInput"}, {"text", "Ann Smith"}});
  game.Click("YesButton");
  game.Advance(0.1);
  EXPECT_EQ(game.Text("NameText"), "Ann Smith");
  const Json record = game.Ok({{"cmd", "record"}})["record"];
  EXPECT_EQ(record["PlayerName"], "Ann Smith");
  EXPECT_EQ(record["SetPlayerName"], true);
  EXPECT_TRUE(game.Until({{"object", "EnterUrNamePanel"}, {"active", false}}, 2.0));
  // The preference GameData is a string that itself holds JSON, so it has to be parsed once more
  // before its fields can be read.
  const Json saved =
      Json::parse(game.Ok({{"cmd", "prefs"}})["entries"]["GameData"].get<std::string>());
  EXPECT_EQ(saved["PlayerName"], "Ann Smith");
  // One line and not two: the earlier press with the empty field must not have set a name.
  EXPECT_EQ(CountLines(game.LogLines(), "Setting player display name"), 1);
}

// The saved name comes back at the next start: shown, marked as set, and no panel asks again.
TEST(MainMenu, ASavedNameIsShownAtTheNextStartWithoutAsking) {
  DrivenGame first;
  first.Advance(1.5);
  first.Ok({{"cmd", "type"}, {"name", "NameInput"}, {"text", "Zara"}});
  first.Click("YesButton");
  first.Advance(2.0);
  first.Ok({{"cmd", "quit"}});
  // The first run has to end before the second opens the same settings directory, or the two would
  // use it at once.
  first.Finish();

  DrivenGame again({"--settings", first.settingsDir()});
  again.Ok({{"cmd", "frames"}, {"count", 2}});
  EXPECT_EQ(again.Text("NameText"), "Zara");
  EXPECT_FALSE(again.Object("EnterUrNamePanel")["active"].get<bool>());
  EXPECT_EQ(again.Ok({{"cmd", "record"}})["record"]["SetPlayerName"], true);
}

TEST(MainMenu, TheCoinBalanceIsShown) {
  DrivenGame game({"--pref", NamedPlayer()});
  game.Ok({{"cmd", "set_record"}, {"fields", {{"Coins", 1234}}}});
  // The record is changed behind the menu's back, so a frame has to run before the text is read.
  game.Ok({{"cmd", "frames"}, {"count", 1}});
  EXPECT_EQ(game.Text("MenuCoinText"), "1234");
}

TEST(MainMenu, TheMusicSwitchPressedTwiceTurnsTheMusicOffAndOnAgain) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::FirstFrames(game);
  game.Click("OpenSettings");
  ASSERT_TRUE(game.Until({{"object", "SettingPanel/CloseSetting"}, {"active", true}}, 2.0));
  // Both positions are taken after the settings have opened, which keeps the start-up and the
  // opening click out of the results.
  const size_t since = game.Ok({{"cmd", "log"}})["next"];
  const size_t soundsSince = game.Ok({{"cmd", "sounds"}})["next"];

  game.Click("MusicButton");
  EXPECT_EQ(game.Ok({{"cmd", "image"}, {"name", "MusicButton"}})["sprite"], "MusicButtonDisable");
  game.Click("MusicButton");
  EXPECT_EQ(game.Ok({{"cmd", "image"}, {"name", "MusicButton"}})["sprite"], "MusicButtonEnable");

  EXPECT_EQ(e2e::LogLinesWith(game, since, "Music Status"),
            Json::array({"Music StatusFalse", "Music StatusTrue"}));
  // The button clicks make sounds too, so the events are narrowed to the music channel. The size
  // check must stop the test before the indexing below; operations after the first two are
  // allowed.
  Json ops = Json::array();
  const Json events = game.Ok({{"cmd", "sounds"}, {"since", soundsSince}})["events"];
  for (const Json& e : events)
    if (e["channel"] == "music") ops.push_back(e["op"]);
  ASSERT_GE(ops.size(), 2u);
  EXPECT_EQ(ops[0], "disable");
  EXPECT_EQ(ops[1], "enable");
}

TEST(MainMenu, TheEffectsSwitchIsReachedByItsNameAndLogsItsState) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::FirstFrames(game);
  game.Click("OpenSettings");
  ASSERT_TRUE(game.Until({{"object", "SettingPanel/CloseSetting"}, {"active", true}}, 2.0));
  const size_t since = game.Ok({{"cmd", "log"}})["next"];

  game.Click("EffectsButton");
  EXPECT_EQ(game.Ok({{"cmd", "image"}, {"name", "EffectsButton"}})["sprite"],
            "EffectButtonDisable");
  EXPECT_EQ(e2e::LogLinesWith(game, since, "Effects Status"), Json::array({"Effects StatusFalse"}));
}

TEST(MainMenu, OpeningTheInformationClosesTheSettingsWithTwoClicks) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::FirstFrames(game);
  game.Click("OpenSettings");
  ASSERT_TRUE(game.Until({{"object", "SettingPanel/CloseSetting"}, {"active", true}}, 2.0));
  const size_t since = game.Ok({{"cmd", "sounds"}})["next"];
  game.Click("OpenInfopannel");
  // A single press must play the click clip twice. The click that opened the settings lies before
  // the position taken above and is not counted.
  int clicks = 0;
  const Json events = game.Ok({{"cmd", "sounds"}, {"since", since}})["events"];
  for (const Json& e : events)
    if (e["clip"] == "GenericButtonClip") ++clicks;
  EXPECT_EQ(clicks, 2);
  ASSERT_TRUE(game.Until({{"object", "infoPanel/CloseInfoPanel"}, {"active", true}}, 2.0));
  EXPECT_FALSE(game.Visible("SettingPanel"));
  game.Click("CloseInfoPanel");
  EXPECT_TRUE(game.Until({{"object", "infoPanel"}, {"active", false}}, 2.0));
  EXPECT_FALSE(game.Visible("SettingPanel")) << "closing the information does not reopen them";
}

TEST(MainMenu, TheExitPanelQuitsTheGame) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::FirstFrames(game);
  game.Click("OpenExitPannel");
  ASSERT_TRUE(game.Until({{"object", "ExitPanel/OnExitBtn"}, {"active", true}}, 2.0));
  game.Click("OnExitBtn");
  // No quit command is sent here, so the zero exit code has to come from the button's own way out.
  EXPECT_EQ(game.Finish(), 0);
}

TEST(MainMenu, LinksWithoutAnAddressOpenNothingAndSaySo) {
  DrivenGame game({"--pref", NamedPlayer()});
  e2e::FirstFrames(game);
  const size_t since = game.Ok({{"cmd", "log"}})["next"];
  game.Click("RateUsBtn");
  game.Click("PrivacyBtnClick");
  // The comparison covers order and number: one line for each press, the store page first.
  EXPECT_EQ(e2e::LogLinesWith(game, since, "nothing to open"),
            Json::array({"No store page address is set; nothing to open",
                         "No privacy policy address is set; nothing to open"}));
}

// Escape (the phone's back button) closes the panel on top, or offers to leave.
TEST(MainMenu, BackClosesTheTopPanelOrOffersTheExit) {
  // Started without a named player, so the name panel is the one on top when the first back
  // arrives.
  DrivenGame game;
  game.Advance(1.5);
  game.Ok({{"cmd", "back"}});
  EXPECT_TRUE(game.Until({{"object", "EnterUrNamePanel"}, {"active", false}}, 2.0))
      << "the name panel closes";
  game.Ok({{"cmd", "back"}});
  EXPECT_TRUE(game.Visible("ExitPanel"));
  // Waits until the panel's button is active, so that the next back meets an opened panel.
  ASSERT_TRUE(game.Until({{"object", "ExitPanel/OnExitBtn"}, {"active", true}}, 2.0));
  game.Ok({{"cmd", "back"}});
  EXPECT_TRUE(game.Until({{"object", "ExitPanel"}, {"active", false}}, 2.0));
  // The game still answers and is still in the menu, so back on the exit panel cancels it and does
  // not quit.
  EXPECT_EQ(game.Ok({{"cmd", "status"}})["scene"], "MainMenu");
}

}  // namespace
