#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace game {

// Escape on a keyboard, or the window's back gesture: calls onBack once per press, as the back
// button of a phone does.
class BackKey : public engine::Component {
  ENGINE_COMPONENT(BackKey)

 public:
  static constexpr const char* kEscape = "escape";
  static constexpr const char* kBackGesture = "ac back";

  std::function<void()> onBack;

 protected:
  void Update() override;

 private:
  bool held_ = true;  // a key still down from the last scene does not count as a press here
};

}  // namespace game
