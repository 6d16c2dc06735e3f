/*
 * Makes the player's action buttons, hidden from the start, and binds their presses to
 * PlayerManager methods. BuildToolButtons stores each one in a field of the player, which is the
 * handle for showing it later.
 */
#include "content/gameplay/ToolButtons.h"

#include "content/gameplay/Bindings.h"
#include "content/level/Widgets.h"

namespace content::gameplay {
namespace {

namespace ui = content::level;

constexpr glm::vec2 kBottomRight{1.0f, 1.0f};

}  // namespace

// Callers share one fixed place, 120 above the grab button's; both are 90 high, which leaves a gap
// of 30. Show only one such button at a time, or they cover each other.
engine::Button& ActionButton(engine::GameObject& panel, const std::string& name,
                             const std::string& label, std::function<void()> press) {
  engine::Button& button = ui::MakeButton(
      panel, name, label, {{-220.0f, -230.0f}, {280.0f, 90.0f}, kBottomRight}, std::move(press));
  ui::MarkAsMainAction(button);
  button.gameObject().SetActive(false);
  return button;
}

void BuildToolButtons(engine::GameObject& panel, game::PlayerManager& player) {
  engine::Button& grab = ui::MakeButton(panel, "GrabButton", "Take",
                                        {{-220.0f, -110.0f}, {280.0f, 90.0f}, kBottomRight},
                                        Call(player, &game::PlayerManager::GrabItem));
  ui::MarkAsMainAction(grab);
  grab.gameObject().SetActive(false);
  player.GrabButton = &grab.gameObject();
  player.SpannerBtn = &ActionButton(panel, "SpannerBtn", "Fix the pipe",
                                    Call(player, &game::PlayerManager::OnSpannerBtn));
  // This field takes the button's object, as GrabButton does, while SpannerBtn and ThrowStickBtn
  // take the Button itself.
  player.WhistleBtn = &ActionButton(panel, "WhistleBtn", "Whistle",
                                    Call(player, &game::PlayerManager::OnWhistleBlowBtn))
                           .gameObject();
  player.ThrowStickBtn = &ActionButton(panel, "ThrowStickBtn", "Throw",
                                       Call(player, &game::PlayerManager::OnThroughStickBtn));
}

}  // namespace content::gameplay
