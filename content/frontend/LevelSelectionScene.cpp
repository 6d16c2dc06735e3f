/*
 * Builds the level selection screen around one LevelSelection component. The component is created
 * first and given the player record, because the buttons made afterwards refer to it and enter
 * themselves in its lists. A tap on a level button calls back into it with the level's index, and
 * the Back button and the back key share one handler.
 */
#include "content/frontend/FrontEndScenes.h"
#include "content/frontend/SceneKit.h"
#include "content/gameplay/Bindings.h"
#include "content/gameplay/Levels.h"
#include "engine/core/Runtime.h"
#include "game/core/GameDataAsset.h"
#include "game/frontend/BackKey.h"
#include "game/frontend/LevelSelection.h"

namespace content::frontend {
namespace {

using game::LevelSelection;
namespace ui = content::level;

constexpr int kColumns = 6;
constexpr glm::vec4 kLocked{0.75f, 0.75f, 0.72f, 1.0f};

// A locked button until the selection opens it: not interactable, its padlock shown.
void LevelButton(engine::GameObject& canvas, LevelSelection& selection, int level) {
  // Fills rows from the left, six to a row. Level 8 lands in column 2, row 1, at x -475 + 380 =
  // -95 and y -70 + 180 = 110. The columns run from -475 to 475, centred on the canvas; a
  // different kColumns needs a new start and step.
  const int column = level % kColumns;
  const int row = level / kColumns;
  const float x = -475.0f + 190.0f * static_cast<float>(column);
  const float y = -70.0f + 180.0f * static_cast<float>(row);
  // Object names and the callback use the index from 0, while the label counts from 1: "LevelBtn0"
  // reads "1".
  engine::Button& button = ui::MakeButton(
      canvas, "LevelBtn" + std::to_string(level), std::to_string(level + 1), At(x, y, 150, 130),
      [target = engine::Ref<LevelSelection>(&selection), level] {
        // The button holds a Ref and checks it at each tap, so a tap without a live selection does
        // nothing.
        if (target) target->LevelSelect(level);
      },
      colours::kGold);
  button.interactable = false;
  button.colors.disabled = kLocked;
  engine::Image& badge = ui::MakeImage(button.gameObject(), "Lock", colours::kWhite,
                                       At(48, -40, 40, 48), PadlockPicture());
  badge.raycastTarget = false;
  // Both lists grow together, and BuildLevelSelection adds levels in rising order, so entry n of
  // each belongs to level n. Skipping or reordering a push would pair a button with another
  // level's padlock.
  selection.LevelBtns.push_back(&button);
  selection.Lock.push_back(&badge.gameObject());
}

}  // namespace

void BuildLevelSelection(engine::Scene& scene) {
  MakeClipCatalogue(scene);
  auto& selection = scene.Create("LevelSelection").AddComponent<LevelSelection>();
  // A scene builder receives only the scene, so the runtime is reached through current().
  selection.GData = engine::Runtime::current().service<game::GameDataAsset>().record();
  selection.gameObject().AddComponent<game::BackKey>().onBack =
      gameplay::Call(selection, &LevelSelection::MainMenuBackBtn);

  engine::GameObject& canvas = MakeBackdropCanvas(scene);
  AddBarn(canvas);
  ui::MakeText(canvas, "Title", "Choose a chore", At(0, -270, 700, 80), 60);
  for (int level = 0; level < gameplay::LevelCount(); ++level)
    LevelButton(canvas, selection, level);
  ui::MarkAsOtherAction(
      ui::MakeButton(canvas, "MainMenuBackBtn", "Back", {{110, 60}, {180, 76}, {0.0f, 0.0f}},
                     gameplay::Call(selection, &LevelSelection::MainMenuBackBtn)));
}

}  // namespace content::frontend
