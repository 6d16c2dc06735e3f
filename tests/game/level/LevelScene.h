#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/level/PanelBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioClipsSource.h"
#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/HintPanelHandler.h"
#include "game/level/MarkerScript.h"
#include "game/level/ObjectiveHandler.h"
#include "game/level/RateusPanelHandler.h"
#include "game/level/TimerScript.h"
#include "game/level/UIManager.h"
#include "game/online/PlayFabManager.h"

// Writes "+Name" when its object is switched on and "-Name" when it is switched off, so a test can
// read the order in which a component switched things.
class SwitchRecorder : public engine::Component {
  ENGINE_COMPONENT(SwitchRecorder)
 public:
  std::shared_ptr<std::vector<std::string>> log;

 protected:
  void OnEnable() override { log->push_back("+" + gameObject().name); }
  void OnDisable() override { log->push_back("-" + gameObject().name); }
};

// What a fixture level looks like; start from AtLevel(n) and chain the changes:
//   Build(AtLevel(3).LevelTime(10).Descriptions({"Feed the hens"}));
struct LevelSceneOptions {
  int level = 0;
  float levelTime = 30.0f;
  float letterPause = 0.1f;
  std::vector<std::string> descriptions;  // empty: "Objective n" for every level
  bool markerPoint = true;                // the level entries name a marker point
  int items = 2;                          // pickable items of the current level

  LevelSceneOptions& LevelTime(float seconds) {
    levelTime = seconds;
    return *this;
  }
  LevelSceneOptions& LetterPause(float seconds) {
    letterPause = seconds;
    return *this;
  }
  // Level n gets descriptions[n % size].
  LevelSceneOptions& Descriptions(std::vector<std::string> texts) {
    descriptions = std::move(texts);
    return *this;
  }
  LevelSceneOptions& NoMarkerPoint() {
    markerPoint = false;
    return *this;
  }
  LevelSceneOptions& Items(int count) {
    items = count;
    return *this;
  }
};

inline LevelSceneOptions AtLevel(int level) {
  LevelSceneOptions options;
  options.level = level;
  return options;
}

// A small gameplay scene with every level component wired as the game wires them: the director,
// the typewriter on the objective panel, the timer, the marker, the in-level panels, the hint and
// rate-us panels, all built with the content vocabulary and bound to their handlers.
class LevelScene : public ::testing::Test {
 protected:
  engine::Runtime rt;
  std::shared_ptr<game::GameData> record;
  std::shared_ptr<std::vector<std::string>> switches = std::make_shared<std::vector<std::string>>();

  game::GameManager* manager = nullptr;
  game::GamePlayHandler* director = nullptr;
  game::ObjectiveHandler* objective = nullptr;
  game::TimerScript* timer = nullptr;
  game::MarkerScript* marker = nullptr;
  game::UIManager* ui = nullptr;
  game::HintPanelHandler* hint = nullptr;
  game::RateusPanelHandler* rateUs = nullptr;

  engine::GameObject* player = nullptr;
  engine::GameObject* spawn = nullptr;
  engine::GameObject* markerPoint = nullptr;
  engine::GameObject* mama = nullptr;
  engine::Text* timerText = nullptr;
  engine::Button* hintButton = nullptr;
  engine::Button* wakeButton = nullptr;
  engine::Animator* son = nullptr;
  engine::Animator* daughter = nullptr;
  std::vector<engine::GameObject*> cutCams;
  std::vector<engine::GameObject*> items;

  content::level::Panel playerPanel, pause, win, failed, offer, objectivePanel, hintPanel,
      rateUsPanel;

  // Builds the scene for the options and makes it live (no frame run yet).
  void Build(LevelSceneOptions options);

  // Frames until that much real time has passed (1/60 s per frame).
  void RunRealSeconds(double seconds);
  // Frames until `done` holds; false if `maxRealSeconds` passed first.
  bool RunUntil(const std::function<bool()>& done, double maxRealSeconds);
  // Waits for the objective panel's OK button and taps it: the level proper begins.
  void StartLevelByOk();
  // Runs until the panel's body has finished growing (scale 1).
  void RunUntilOpen(const content::level::Panel& panel, double maxRealSeconds = 5.0);
  // Taps the button through the interface, as a player would; fails the test when refused.
  void Click(engine::Button& button);
  // The clips played so far on the effects channel, one name per play.
  std::vector<std::string> EffectsPlayed() const;
  std::vector<std::string> MusicPlayed() const;

  double realNow() const;
  double gameNow() const;

 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  LevelSceneOptions options_;
  void BuildPersistent(engine::Scene& scene);
  void BuildWorld(engine::Scene& scene);
  void BuildInterface(engine::Scene& scene);
  engine::GameObject& Recorded(engine::GameObject& object);
};
