// The stored sound switch: with "False" under "sounds_settings_key" a whole level plays nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DrivenGame.h"

using e2e::DrivenGame;
using e2e::Json;

namespace {

// What a level 0 played from its opening to its win.
Json PlaysOfAWonLevel(std::vector<std::string> args) {
  args.insert(args.end(), {"--start-scene", "GamePlay", "--level", "0"});
  DrivenGame game(args);
  EXPECT_TRUE(game.Until({{"object", "ObjectivePanel/OkButton"}, {"active", true}}, 10.0));
  game.Click("ObjectivePanel/OkButton");
  game.Ok({{"cmd", "teleport"}, {"name", "Player"}, {"to", "Marker"}});
  EXPECT_TRUE(game.Until({{"object", "WinPanel"}, {"active", true}}, 4.0));
  game.Advance(1.0);
  const Json sounds = game.Ok({{"cmd", "sounds"}});
  Json plays = Json::array();
  for (const Json& e : sounds["events"])
    if (e["op"] == "play" || e["op"] == "oneshot") plays.push_back(e["clip"]);
  return plays;
}

TEST(GamePlaySound, WithTheSoundSwitchOffNoEffectOrMusicStarts) {
  EXPECT_EQ(PlaysOfAWonLevel({"--pref", "sounds_settings_key=False"}), Json::array());
}

// The same level with the switch on, so the test above cannot pass by the level being silent.
TEST(GamePlaySound, WithTheSoundSwitchOnTheLevelPlaysItsClips) {
  const Json plays = PlaysOfAWonLevel({"--pref", "sounds_settings_key=True"});
  for (const char* clip :
       {"typewritterEfect", "GenericButtonClip", "GamePlayClip", "LevelSuccessClip"})
    EXPECT_NE(std::find(plays.begin(), plays.end(), Json(clip)), plays.end()) << clip;
}

}  // namespace
