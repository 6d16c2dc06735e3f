/*
 * Helpers that open and close panels by scaling them; a null panel passes as nullptr from Body
 * through BodyChild into SetActive and ScaleTo, so callers can chain the calls unchecked.
 */
#include "game/level/PanelMotion.h"

#include "engine/tween/Tween.h"

namespace game::panel {

engine::GameObject* Body(engine::GameObject* panel) {
  return panel ? panel->child(0) : nullptr;
}

engine::GameObject* BodyChild(engine::GameObject* panel, size_t index) {
  engine::GameObject* body = Body(panel);
  return body ? body->child(index) : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void ScaleTo(engine::GameObject* object, Motion motion, std::function<void()> then) {
  if (!object) {
    // Runs before ScaleTo returns; the test matters because calling an empty std::function throws.
    if (then) then();
    return;
  }
  engine::TweenHandle tween = engine::Tween::ScaleTo(*object, motion.to, motion.seconds);
  tween.SetEase(motion.ease).SetUpdate(motion.realTime);
  if (then) tween.OnComplete(std::move(then));
}

}  // namespace game::panel
