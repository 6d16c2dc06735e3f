#pragma once
#include <functional>

#include "engine/core/Ref.h"

namespace content::gameplay {

// A button listener that calls a component's handler, and does nothing once the component is
// gone (the listener may outlive it while the scene is torn down).
template <class T>
std::function<void()> Call(T& target, void (T::*handler)()) {
  return [target = engine::Ref<T>(&target), handler] {
    if (T* alive = target.get()) (alive->*handler)();
  };
}

}  // namespace content::gameplay
