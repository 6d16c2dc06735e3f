/*
 * Puts the whole game in a runtime without a screen and moves it on frame by frame, so a test
 * decides how much time passes between an action and its check. The constructor registers the
 * scenes and then makes the lasting objects, so record() and manager() can be set up before a test
 * loads its first scene. A test then loads a scene, runs frames by time or by condition, and reads
 * objects by path or sounds by mark.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameDataAsset.h"
#include "game/core/GameManager.h"
#include "tests/game/core/LogCapture.h"

// The game's own front-end scenes in a headless runtime, with the objects that live across
// scenes made as at boot.
class FrontEndRun : public ::testing::Test {
 protected:
  FrontEndRun() {
    content::RegisterScenes(rt);
    content::MakePersistentObjects(rt);
  }

  game::GameData& record() { return *rt.service<game::GameDataAsset>().record(); }
  game::GameManager& manager() { return *game::GameManager::Instance; }
  double realNow() { return rt.clock().realTime; }
  double gameNow() { return rt.clock().gameTime; }

  // The small slack keeps rounding in the summed frame times from adding one more frame at the
  // end.
  void RunRealSeconds(double seconds) {
    const double end = realNow() + seconds;
    while (realNow() + 1e-9 < end) rt.RunFrame();
  }
  // A condition that already holds runs no frame, and one met by the last frame still counts.
  bool RunUntil(const std::function<bool()>& done, double maxRealSeconds) {
    const double end = realNow() + maxRealSeconds;
    while (!done() && realNow() < end) rt.RunFrame();
    return done();
  }
  engine::GameObject& Find(const std::string& path) {
    engine::GameObject* o = rt.FindByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  float ScaleOf(const std::string& path) { return Find(path).transform().localScale.x; }
  void Click(const std::string& path) {
    auto* button = Find(path).GetComponent<engine::Button>();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(button, nullptr) << path;
    auto result = rt.service<engine::UiSystem>().Click(*button);
    ASSERT_TRUE(result) << path << ": " << result.error;
  }
  // Clips played on the effects channel since the mark.
  size_t SoundMark() { return rt.service<engine::AudioSystem>().events(0).next; }
  std::vector<std::string> EffectsSince(size_t mark) {
    std::vector<std::string> out;
    for (const auto& e : rt.service<engine::AudioSystem>().events(mark).events)
      if (e.channel == "effects") out.push_back(e.clip);
    return out;
  }

  engine::Runtime rt;
  LogCapture log;
};
