/*
 * Brings the rate-us content in and out as a chain of tweens, each started by the completion of
 * the one before. UIManager calls the opener once the panel's body has grown; the closer takes the
 * parts away, then shrinks that body and deactivates the panel. The callbacks hold Refs and
 * resolve them only when their step runs.
 */
#include "game/level/RateusPanelHandler.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/core/OpenAddress.h"
#include "game/level/PanelMotion.h"
#include "game/level/UIManager.h"

namespace game {
namespace {

using Object = engine::Ref<engine::GameObject>;

constexpr panel::Motion kGrow = panel::kPopIn;
constexpr panel::Motion kShrink = panel::kPopOut;

template <class T>
Object ObjectOf(const engine::Ref<T>& widget) {
  return widget ? Object(&widget->gameObject()) : Object();
}

// Endless and in game time: it stands nearly still while the win panel holds the game.
void StartPulse(engine::GameObject* starsObject) {
  if (!starsObject) return;
  // Started once the stars have reached scale 1, so the yoyo swings between 1 and 0.9.
  engine::Tween::ScaleTo(*starsObject, 0.9f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace

void RateusPanelHandler::OnRateUsPanelOpener() {
  const Object starsObject = ObjectOf(stars);
  panel::ScaleTo(starsObject.get(), kGrow,
                 [starsObject, now = ObjectOf(RateusNowBtn), later = ObjectOf(MaybLAterBtn),
                  back = ObjectOf(BackBtn)] {
                   StartPulse(starsObject.get());
                   panel::ScaleTo(now.get(), kGrow, [later, back] {
                     // With all three parts present, the back button appears after three pops of
                     // 0.25 s, 0.75 s after the opener starts.
                     panel::ScaleTo(later.get(), kGrow,
                                    [back] { panel::SetActive(back.get(), true); });
                   });
                 });
}

void RateusPanelHandler::OnRateUsPanelClosser() {
  panel::SetActive(ObjectOf(BackBtn).get(), false);
  UIManager* ui = UIManager::instance.get();
  const Object rateUs = ui ? ui->RateUsPanel : Object();
  // Copied into each callback, because this function has returned before the last tween ends.
  // Without a UIManager the Ref is empty and both steps do nothing.
  auto closeTheBox = [rateUs] {
    panel::ScaleTo(panel::Body(rateUs.get()), kShrink,
                   [rateUs] { panel::SetActive(rateUs.get(), false); });
  };
  panel::ScaleTo(ObjectOf(MaybLAterBtn).get(), kShrink,
                 [now = ObjectOf(RateusNowBtn), starsObject = ObjectOf(stars), closeTheBox] {
                   panel::ScaleTo(now.get(), kShrink, [starsObject, closeTheBox] {
                     panel::ScaleTo(starsObject.get(), kShrink, closeTheBox);
                   });
                 });
}

// The panel stays open; the scene may bind the closing to the same button.
void RateusPanelHandler::RateUsButtonClick() {
  OpenAddress(RateUsAndriod, "store page");
}

}  // namespace game
