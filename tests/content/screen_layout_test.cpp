/*
 * Starts the game's real scenes in a Runtime, brings up one screen after another, and holds each
 * against LayoutFaults at every size in kCheckedWindows. ScreenLayout owns the runtime and the
 * helpers for waiting, finding and clicking; LevelScreens adds a level number and the way into a
 * level. Tests open panels through the game's own handlers and wait for them to settle before
 * checking, since a panel still growing would be measured at the wrong size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/nav/Navigation.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameManager.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/frontend/NamePanelHandler.h"
#include "game/level/UIManager.h"
#include "tests/content/LayoutCheck.h"

// Every screen of the game, every panel open, checked at each window size the interface must
// hold at: readable text, tappable controls, nothing out of the window, nothing on top of another.
namespace {

// Loaded on first use and shared by all tests in the process.
const engine::Font& SharedFont() {
  static const engine::Font font = engine::Font::LoadDefault();
  return font;
}

class ScreenLayout : public ::testing::Test {
 protected:
  ScreenLayout() {
    rt.service<engine::Navigation>();
    content::RegisterScenes(rt);
    content::MakePersistentObjects(rt);
  }
  // The time scale is static and outlives the runtime, so a test that ends with the game paused
  // would otherwise slow or stop the next one.
  ~ScreenLayout() override { engine::Time::setTimeScale(1.0f); }

  // Waits by the real clock, which lets a wait end even while a panel holds the game's time scale
  // at zero. The tiny margin avoids one frame too many when the summed frame times fall just short
  // of the end.
  void RunRealSeconds(double seconds) {
    const double end = rt.clock().realTime + seconds;
    while (rt.clock().realTime + 1e-9 < end) rt.RunFrame();
  }
  // The condition is tested before each frame, so one that already holds costs none, and once more
  // at the end, so one met by the very last frame still counts.
  bool RunUntil(const std::function<bool()>& done, double realSeconds) {
    const double end = rt.clock().realTime + realSeconds;
    while (!done() && rt.clock().realTime < end) rt.RunFrame();
    return done();
  }
  // Throws rather than returning null, so callers can chain on the result and a wrong path fails
  // the test by name.
  engine::GameObject& Find(const std::string& path) {
    engine::GameObject* found = rt.FindByPath(path);
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  // Presses through the UI system, which can refuse with a reason. A failed assertion leaves only
  // this helper; the calling test runs on.
  void Click(const std::string& path) {
    auto* button = Find(path).GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    auto result = rt.service<engine::UiSystem>().Click(*button);
    ASSERT_TRUE(result) << path << ": " << result.error;
  }

  // The screen as it stands now, at every window size.
  void ExpectTidy(const std::string& screen) {
    // No frame runs between the sizes, so all of them see the same moment, and a failure at one
    // size does not hide those at the next.
    for (glm::vec2 window : kCheckedWindows) {
      const std::vector<std::string> faults =
          LayoutFaults(rt.service<engine::UiSystem>(), SharedFont(), window);
      std::string listed;
      for (const std::string& fault : faults) listed += "\n  " + fault;
      EXPECT_TRUE(faults.empty()) << screen << " at " << window.x << "x" << window.y << ":"
                                  << listed;
    }
  }

  engine::Runtime rt;
};

// ---- the front end ----

TEST_F(ScreenLayout, MainMenuWithEachOfItsPanels) {
  rt.LoadSceneNow("MainMenu");
  RunRealSeconds(2.0);
  ExpectTidy("the first start's name panel");
  // The name panel has to go first: it stands over the menu that is checked next.
  Find("EnterUrNamePanel").GetComponent<game::NamePanelHandler>()->CloseNameHandlerPanel();
  RunRealSeconds(1.5);
  ExpectTidy("the main menu");

  auto& menu = *game::MainMenuHandler::instance;
  const std::vector<std::pair<const char*, std::function<void()>>> panels = {
      {"settings", [&] { menu.OpenSettings(); }},
      {"information", [&] { menu.OpenInfopannel(); }},
      {"exit", [&] { menu.OpenExitPannel(); }},
  };
  // Paired with the panels above by index; a new panel needs its closer at the same place.
  const std::vector<std::function<void()>> closers = {
      [&] { menu.CloseSetting(); }, [&] { menu.CloseInfoPanel(); }, [&] { menu.CloseExitPanel(); }};
  for (size_t i = 0; i < panels.size(); ++i) {
    panels[i].second();
    RunRealSeconds(1.5);
    ExpectTidy(std::string("the main menu's ") + panels[i].first + " panel");
    closers[i]();
    // Lets the closing finish, so the next panel is not checked with the last one half shown.
    RunRealSeconds(1.5);
  }
}

TEST_F(ScreenLayout, LevelSelectionAndLoading) {
  rt.LoadSceneNow("LevelSelection");
  RunRealSeconds(1.5);
  ExpectTidy("level selection");
  Click("LevelBtn0");
  ASSERT_TRUE(RunUntil([&] { return engine::SceneManager::activeSceneName() == "Loading"; }, 5.0));
  // Has to stay shorter than the loading screen's own stay, or the check would see the level
  // instead.
  RunRealSeconds(1.0);
  ExpectTidy("loading");
}

// ---- the levels ----

class LevelScreens : public ScreenLayout, public ::testing::WithParamInterface<int> {
 protected:
  // Goes straight into the level, past the menu and the loading screen. The level number is set
  // before the scene loads. The objective panel's OK button marks the level as ready, and the
  // tests press it to start play.
  void StartLevel() {
    game::GameManager::Instance->levelSelected = GetParam();
    rt.LoadSceneNow("GamePlay");
    ASSERT_TRUE(RunUntil([&] { return Shown("ObjectivePanel/OkButton"); }, 60.0));
    RunRealSeconds(0.5);
  }
  // A missing object counts as not shown, so this can be polled while the scene is still loading.
  bool Shown(const std::string& path) {
    engine::GameObject* found = rt.FindByPath(path);
    return found && engine::UiSystem::IsShown(*found);
  }
  std::string Level() { return "level " + std::to_string(GetParam()) + " "; }
  game::UIManager& manager() { return *game::UIManager::instance; }

  // Opens a panel, lets its opening finish, checks it, and closes it again.
  void CheckPanel(const std::string& name, const std::function<void()>& open,
                  const std::function<void()>& close) {
    open();
    RunRealSeconds(2.0);
    ExpectTidy(Level() + name + " panel");
    // An empty `close` leaves the panel open, which suits the last panels of a test.
    if (close) {
      close();
      RunRealSeconds(1.5);
    }
  }

  // Each control that waits for its moment, shown alone over the level's interface.
  void CheckHiddenControls() {
    engine::GameObject& panel = Find("PlayerPanel");
    for (const auto& child : panel.children()) {
      // Children already active were part of the screen checked in play.
      if (child->activeSelf()) continue;
      // The pedals come with the walking stick hidden: see DrivingTheTractor.
      if (!child->GetComponent<engine::Button>()) continue;
      // One at a time and hidden again afterwards, so two controls that never appear together are
      // not reported as overlapping. The frame in between lets the interface take up the change.
      child->SetActive(true);
      rt.RunFrame();
      ExpectTidy(Level() + "with " + child->name + " shown");
      child->SetActive(false);
    }
  }
};

TEST_P(LevelScreens, ObjectiveInPlayPauseHintContinueAndFailed) {
  StartLevel();
  ExpectTidy(Level() + "objective panel");
  Click("ObjectivePanel/OkButton");
  RunRealSeconds(2.0);
  ExpectTidy(Level() + "in play");
  CheckHiddenControls();
  CheckPanel(
      "pause", [&] { manager().OpenPausePanel(); }, [&] { manager().ClosePausePanel(); });
  CheckPanel(
      "hint", [&] { manager().OnHintButtonClick(); },
      [&] {
        Click("HintPanel/Body/BackBtn");
        // The time scale is set back by hand so that the continue panel starts from normal speed.
        engine::Time::setTimeScale(1.0f);
      });
  CheckPanel(
      "continue", [&] { manager().OpenContinuePanel(); }, [&] { manager().CloseContinuePanel(); });
  // Comes last because it is not closed again.
  CheckPanel("failed", [&] { manager().OpenFailedPanel(); }, {});
}

TEST_P(LevelScreens, WinAndRateUs) {
  StartLevel();
  Click("ObjectivePanel/OkButton");
  RunRealSeconds(1.0);
  CheckPanel("win", [&] { manager().OpenWinPanel(); }, {});
  // Opens while the win panel is still up, since that one was given no closer.
  CheckPanel("rate-us", [&] { manager().OpenRateUsPanel(); }, {});
}

// Levels with the tractor: its pedals and the way out of it, as a driver sees them.
class TractorLevelScreens : public LevelScreens {};

TEST_P(TractorLevelScreens, DrivingTheTractor) {
  StartLevel();
  Click("ObjectivePanel/OkButton");
  RunRealSeconds(1.0);
  engine::GameObject* tractor = rt.FindByPath("Tractor");
  ASSERT_TRUE(tractor && tractor->activeInHierarchy()) << Level() << "has no tractor";
  // The button is shown by hand, which spares the test the walk to the tractor.
  Find("PlayerPanel/EnterCarBtn").SetActive(true);
  Click("PlayerPanel/EnterCarBtn");
  RunRealSeconds(1.5);
  ExpectTidy(Level() + "driving");
}

// The end is excluded: levels 0 to 11.
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelScreens, ::testing::Range(0, 12));
INSTANTIATE_TEST_SUITE_P(WithTheTractor, TractorLevelScreens, ::testing::Values(8, 9));

}  // namespace
