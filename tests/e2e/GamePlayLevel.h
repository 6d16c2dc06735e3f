#pragma once
#include <gtest/gtest.h>

#include <string>

#include "DrivenGame.h"

namespace e2e {

// The real game started straight in the gameplay scene at that level.
inline DrivenGame StartIn(int level) {
  return DrivenGame({"--start-scene", "GamePlay", "--level", std::to_string(level)});
}

// The objective has been typed out and OK pressed: the level runs.
inline void StartWithOk(DrivenGame& game) {
  ASSERT_TRUE(game.Until({{"object", "ObjectivePanel/OkButton"}, {"active", true}}, 10.0));
  game.Click("ObjectivePanel/OkButton");
  game.Ok({{"cmd", "frames"}, {"count", 2}});
}

}  // namespace e2e
