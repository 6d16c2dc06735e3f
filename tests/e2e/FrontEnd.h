#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "DrivenGame.h"

namespace e2e {

// A saved record with a name, so the menu opens without asking for one.
inline std::string NamedPlayer(const std::string& name = "Ann") {
  return "GameData={\"PlayerName\":\"" + name + "\",\"SetPlayerName\":true,\"FirstTime\":true}";
}

// The log lines since `since` that contain `part`, oldest first. The offline login and the push
// check log from other threads at moments of their own, so a test picks out the lines it means.
inline Json LogLinesWith(DrivenGame& game, size_t since, const std::string& part) {
  const Json lines = game.Ok({{"cmd", "log"}, {"since", since}})["lines"];
  Json picked = Json::array();
  for (const Json& line : lines)
    if (line.get<std::string>().find(part) != std::string::npos) picked.push_back(line);
  return picked;
}

// The first frames of the scene, in which its components start: a player sees nothing before.
inline void FirstFrames(DrivenGame& game) {
  game.Ok({{"cmd", "frames"}, {"count", 2}});
}

// Waits until the scene is the one named.
inline void ReachScene(DrivenGame& game, const std::string& scene, double seconds = 10.0) {
  ASSERT_TRUE(game.Until({{"scene", scene}}, seconds)) << "never reached " << scene;
}

// From the main menu to level selection, once both have started.
inline void OpenLevelSelection(DrivenGame& game) {
  FirstFrames(game);
  game.Click("PlayBtn");
  ReachScene(game, "LevelSelection");
  FirstFrames(game);
}

// From the main menu through level selection and the loading screen into the level.
inline void PlayLevelFromTheMenu(DrivenGame& game, int level) {
  OpenLevelSelection(game);
  game.Click("LevelBtn" + std::to_string(level));
  ReachScene(game, "Loading");
  ReachScene(game, "GamePlay");
}

// Level 0 is won by reaching the marker once the level runs.
inline void WinLevelZero(DrivenGame& game) {
  ASSERT_TRUE(game.Until({{"object", "ObjectivePanel/OkButton"}, {"active", true}}, 12.0));
  game.Click("ObjectivePanel/OkButton");
  game.Ok({{"cmd", "frames"}, {"count", 2}});
  game.Ok({{"cmd", "teleport"}, {"name", "Player"}, {"to", "Marker"}});
  ASSERT_TRUE(game.Until({{"object", "WinPanel/nextlvl"}, {"active", true}}, 6.0));
}

// In level selection: the level's button takes a press and its padlock is gone.
inline bool Playable(DrivenGame& game, int level) {
  const std::string button = "LevelBtn" + std::to_string(level);
  return game.Ok({{"cmd", "button"}, {"name", button}})["interactable"].get<bool>() &&
         !game.Visible(button + "/Lock");
}

// Plays the level's walkthrough (content/walkthroughs/levelN.jsonl) in the level that runs now;
// every line must be accepted and every wait reached, so the win panel is open at the end.
inline void PlayWalkthrough(DrivenGame& game, int level) {
  const std::string file = std::string(FARMDAY_SOURCE_DIR) + "/content/walkthroughs/level" +
                           std::to_string(level) + ".jsonl";
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty()) continue;
    const Json answer = game.Ask(Json::parse(line));
    ASSERT_TRUE(answer.value("ok", false)) << file << " line " << number << ": " << answer.dump();
    ASSERT_TRUE(answer.value("reached", true)) << file << " line " << number << " waited in vain";
  }
}

}  // namespace e2e
