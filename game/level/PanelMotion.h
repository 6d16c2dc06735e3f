#pragma once
#include <cstddef>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace game::panel {

// A panel is an object whose first child, the body, is grown from scale 0 to open it; the body's
// own children are its buttons and decorations, addressed by index.
engine::GameObject* Body(engine::GameObject* panel);
engine::GameObject* BodyChild(engine::GameObject* panel, size_t index);

// Missing objects are skipped, so a panel without some of its parts still opens and closes.
void SetActive(engine::GameObject* object, bool active);

struct Motion {
  float to = 1.0f;  // uniform scale at the end
  float seconds = 0.25f;
  engine::Ease ease = engine::kDefaultEase;
  bool realTime = false;  // true: the time scale does not hold it back
};

// A quarter-second bounce in real time: how the rate-us, hint and name panels bring their parts in
// and take them out, whatever the time scale.
inline constexpr Motion kPopIn{1.0f, 0.25f, engine::Ease::OutBounce, true};
inline constexpr Motion kPopOut{0.0f, 0.25f, engine::Ease::InBounce, true};

// Scales the object; `then` runs when the scale is reached. Without an object, `then` runs at
// once, so the steps after a missing part still happen.
void ScaleTo(engine::GameObject* object, Motion motion, std::function<void()> then = {});

// Wraps a step that runs later (a completion) so that it does nothing once `owner` is gone.
template <class T, class F>
std::function<void()> WhileAlive(T& owner, F step) {
  return [self = engine::Ref<T>(&owner), step = std::move(step)] {
    if (T* alive = self.get()) step(*alive);
  };
}

}  // namespace game::panel
