/*
 * Builds the canvas seen during play and returns plain pointers into it. The widgets hang under
 * one full-screen panel, some of them nested in a backing or a button, so hiding a parent hides
 * what it holds. Buttons are bound as they are made, pause and hint to the manager and wake-up to
 * the marker, so both must exist before the build. The canvas is switched off last, once the touch
 * stick is in place.
 */
#include "content/gameplay/PlayerInterface.h"

#include "content/gameplay/Bindings.h"
#include "content/gameplay/InterfaceArt.h"
#include "content/gameplay/Pictures.h"
#include "content/level/Widgets.h"
#include "engine/controls/OnScreenControls.h"

namespace content::gameplay {
namespace {

namespace ui = content::level;

constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.35f};
// Backings for the light text over the view: rounded, with a thin light edge.
constexpr engine::ImageFrame kBacking{18.0f, 2.0f, {1.0f, 1.0f, 1.0f, 0.35f}, 0.0f};
constexpr glm::vec4 kLight{1.0f, 1.0f, 1.0f, 1.0f};
// Anchors are fractions of the parent, x to the right and y down. Offsets start at the anchor, so
// a negative x at the right edge leads inward.
constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 0.0f};
constexpr glm::vec2 kTopRight{1.0f, 0.0f};
constexpr glm::vec2 kRight{1.0f, 0.5f};
constexpr glm::vec2 kBottomRight{1.0f, 1.0f};

}  // namespace

PlayerInterface BuildPlayerInterface(engine::Scene& scene, game::UIManager& manager,
                                     game::MarkerScript& marker) {
  PlayerInterface built;
  engine::GameObject& canvas = ui::MakeCanvas(scene, "PlayerCanvas", 0);
  engine::GameObject& panel = ui::MakeFullScreen(canvas, "PlayerPanel");
  built.canvas = &canvas;
  built.panel = &panel;

  engine::Image& barImage =
      ui::MakeImage(panel, "ObjectiveBar", kShade, {{270.0f, 50.0f}, {500.0f, 70.0f}, kTopLeft});
  barImage.frame = kBacking;
  engine::GameObject& bar = barImage.gameObject();
  // The text is a child of the bar and moves with it; 480 by 64 inside 500 by 70 leaves 20 across
  // and 6 down as margin.
  built.missionObjective =
      &ui::MakeText(bar, "MissionObjective", "", {{0.0f, 0.0f}, {480.0f, 64.0f}}, 24, kLight);

  engine::Image& clockImage =
      ui::MakeImage(panel, "TimerBox", kShade, {{0.0f, 45.0f}, {170.0f, 64.0f}, kTop});
  clockImage.frame = kBacking;
  engine::GameObject& clock = clockImage.gameObject();
  built.timerText =
      &ui::MakeText(clock, "TimerText", "00:00", {{0.0f, 0.0f}, {160.0f, 60.0f}}, 40, kLight);

  engine::Button& pause =
      ui::MakeButton(panel, "OpenPausePanel", "", {{-60.0f, 50.0f}, {80.0f, 80.0f}, kTopRight},
                     Call(manager, &game::UIManager::OpenPausePanel));
  ui::MarkAsOtherAction(pause);
  ShowMark(pause, PauseMarkPicture(96));

  built.crossHair = &ui::MakeImage(panel, "CrossHair", kLight, {{0.0f, 0.0f}, {32.0f, 32.0f}},
                                   CrossHairPicture());
  // The crosshair lies over the middle of the view, so it must not catch taps meant for what is
  // beneath it.
  built.crossHair->raycastTarget = false;

  // The hint button blinks between its two looks; both cover it and pass taps on to it.
  engine::Button& hint =
      ui::MakeButton(panel, "MainHintBtn", "", {{-80.0f, -40.0f}, {110.0f, 110.0f}, kRight},
                     Call(manager, &game::UIManager::OnHintButtonClick), glm::vec4(0.0f));
  // The bulb above, its label below it, both inside the button.
  const ui::Box bulb{{0.0f, -16.0f}, {78.0f, 78.0f}};
  engine::Image& lit =
      ui::MakeImage(hint.gameObject(), "OnHintButton", kLight, bulb, BulbPicture(true, 96));
  engine::Image& dark =
      ui::MakeImage(hint.gameObject(), "OffHintButton", kLight, bulb, BulbPicture(false, 96));
  dark.gameObject().SetActive(false);
  ui::MakeText(hint.gameObject(), "Label", "Hint", {{0.0f, 40.0f}, {110.0f, 30.0f}}, 24, kLight);
  // This hides the looks and the label without changing their own flags: once shown, the button
  // starts with the lit bulb.
  hint.gameObject().SetActive(false);
  built.mainHintBtn = &hint;
  built.onHintButton = &lit.gameObject();
  built.offHintButton = &dark.gameObject();

  engine::Button& wake = ui::MakeButton(panel, "WakeUpKidsBtn", "Wake up!",
                                        {{-220.0f, -230.0f}, {280.0f, 90.0f}, kBottomRight},
                                        Call(marker, &game::MarkerScript::WakeKidsUp));
  ui::MarkAsMainAction(wake);
  wake.gameObject().SetActive(false);
  built.wakeUpKidsBtn = &wake;

  engine::AddTouchStick(panel);
  canvas.SetActive(false);
  return built;
}

}  // namespace content::gameplay
