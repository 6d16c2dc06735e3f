#pragma once
#include <SDL2/SDL_events.h>

#include <cstdint>
#include <optional>

#include "engine/core/Input.h"
#include "engine/render/InterfaceMapping.h"

namespace engine {

// Turns SDL events into the frame's InputState. Mouse and the first finger down are the same
// primary pointer; positions are reference pixels through the interface mapping. Typed text is
// UTF-8 with '\b' for backspace and '\n' for return, as text fields expect.
class InputCollector {
 public:
  // Clears what lasts one frame (presses, releases, delta, text). Call before the frame's events.
  void BeginFrame(InputState& state) const;
  // mapping: the window's logical size (the one mouse coordinates use).
  void Handle(const SDL_Event& event, const InterfaceMapping& mapping, InputState& state);
  // Derives what follows from the held keys (the move stick). Call after the frame's events.
  void EndFrame(InputState& state) const;

 private:
  void PointerDown(glm::vec2 reference, InputState& state) const;
  void PointerMove(glm::vec2 reference, glm::vec2 referenceDelta, InputState& state) const;
  void PointerUp(glm::vec2 reference, InputState& state) const;
  void ReleaseEverything(InputState& state);

  std::optional<int64_t> primaryFinger_;
  bool mouseHeld_ = false;
};

}  // namespace engine
