/*
 * Folds SDL events into an InputState between BeginFrame, which clears the one-frame fields, and
 * EndFrame, which turns the held keys into the move stick. Handle converts positions to reference
 * pixels and passes them to the pointer methods, so mouse and touch write the same fields.
 * primaryFinger_ and mouseHeld_ record which device owns the pointer; each blocks a press from the
 * other, and at most one is set at a time. Losing focus releases keys and pointer together.
 */
#include "engine/render/InputCollector.h"

#include <SDL2/SDL_keyboard.h>
#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

// Key names are stored in lower case, so SDL's "Left" matches the "left" that EndFrame looks for.
// Insert and erase must both go through here, or a released key would stay held.
std::string LowerKeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
  // hence the unsigned char.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return name;
}

bool HeldAny(const InputState& state, std::initializer_list<const char*> keys) {
  for (const char* key : keys)
    if (state.keysHeld.count(key)) return true;
  return false;
}

}  // namespace

// Held keys, pointerDown and the pointer position are left alone, since they carry over from frame
// to frame.
void InputCollector::BeginFrame(InputState& state) const {
  state.pointerPressedThisFrame = false;
  state.pointerReleasedThisFrame = false;
  state.pointerDelta = glm::vec2(0.0f);
  state.textEntered.clear();
}

void InputCollector::Handle(const SDL_Event& event, const InterfaceMapping& mapping,
                            InputState& state) {
  // SDL gives finger positions as fractions of the window, so they are scaled to window pixels
  // first: x = 0.5 in a window 1600 wide is pixel 800.
  auto fingerPoint = [&](float x, float y) {
    return mapping.ToReference(glm::vec2(x, y) * mapping.windowSize);
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events under this id; taking them too would count one
      // tap twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // A press ignored here leaves mouseHeld_ false, so its release is ignored as well and cannot
      // end the finger's drag.
      if (primaryFinger_) break;
      mouseHeld_ = true;
      PointerDown(mapping.ToReference({float(event.button.x), float(event.button.y)}), state);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // The press may have been refused, or already released by a focus loss.
      if (!mouseHeld_) break;
      mouseHeld_ = false;
      PointerUp(mapping.ToReference({float(event.button.x), float(event.button.y)}), state);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || primaryFinger_) break;
      // A movement is a difference, so only the scale applies and not the offset: 30 window pixels
      // at scale 1.5 are 20 reference pixels.
      PointerMove(mapping.ToReference({float(event.motion.x), float(event.motion.y)}),
                  glm::vec2(float(event.motion.xrel), float(event.motion.yrel)) / mapping.scale,
                  state);
      break;
    case SDL_FINGERDOWN:
      if (primaryFinger_ || mouseHeld_) break;
      primaryFinger_ = event.tfinger.fingerId;
      PointerDown(fingerPoint(event.tfinger.x, event.tfinger.y), state);
      break;
    case SDL_FINGERMOTION:
      // An empty optional equals no id, so this also drops motion when no finger owns the pointer.
      if (primaryFinger_ != event.tfinger.fingerId) break;
      PointerMove(
          fingerPoint(event.tfinger.x, event.tfinger.y),
          glm::vec2(event.tfinger.dx, event.tfinger.dy) * mapping.windowSize / mapping.scale,
          state);
      break;
    case SDL_FINGERUP:
      if (primaryFinger_ != event.tfinger.fingerId) break;
      primaryFinger_.reset();
      PointerUp(fingerPoint(event.tfinger.x, event.tfinger.y), state);
      break;
    case SDL_KEYDOWN:
      // These keys produce no SDL text input event, so their characters are added here. Key
      // repeats count, which lets a held backspace keep deleting.
      if (event.key.keysym.sym == SDLK_BACKSPACE) state.textEntered += '\b';
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
        state.textEntered += '\n';
      // Skipping repeats keeps a key that was cleared by a focus loss from becoming held again
      // without a new press.
      if (!event.key.repeat) state.keysHeld.insert(LowerKeyName(event.key.keysym.sym));
      break;
    case SDL_KEYUP:
      state.keysHeld.erase(LowerKeyName(event.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      state.textEntered += event.text.text;
      break;
    case SDL_WINDOWEVENT:
      // Keys and buttons let go while another window has focus would otherwise stay held.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything(state);
      break;
    default:
      break;
  }
}

// Opposite keys cancel to zero. Two directions together give (1, 1), of length 1.41, which is
// shortened to about (0.71, 0.71) so diagonals are no faster. The length test also keeps a zero
// stick away from normalize, which would divide by zero.
void InputCollector::EndFrame(InputState& state) const {
  glm::vec2 stick{0.0f};
  if (HeldAny(state, {"d", "right"})) stick.x += 1.0f;
  if (HeldAny(state, {"a", "left"})) stick.x -= 1.0f;
  if (HeldAny(state, {"w", "up"})) stick.y += 1.0f;
  if (HeldAny(state, {"s", "down"})) stick.y -= 1.0f;
  if (glm::length(stick) > 1.0f) stick = glm::normalize(stick);
  state.moveStick = stick;
}

void InputCollector::PointerDown(glm::vec2 reference, InputState& state) const {
  state.pointerDown = true;
  state.pointerPressedThisFrame = true;
  state.pointerPosition = reference;
}

void InputCollector::PointerMove(glm::vec2 reference, glm::vec2 referenceDelta,
                                 InputState& state) const {
  state.pointerPosition = reference;
  // Several motions can arrive in one frame, so they add up; motion with nothing pressed only
  // moves the position.
  if (state.pointerDown) state.pointerDelta += referenceDelta;
}

// A press and release within one frame leave both one-frame flags set while pointerDown is already
// false.
void InputCollector::PointerUp(glm::vec2 reference, InputState& state) const {
  state.pointerDown = false;
  state.pointerReleasedThisFrame = true;
  state.pointerPosition = reference;
}

void InputCollector::ReleaseEverything(InputState& state) {
  state.keysHeld.clear();
  // A release is reported only if something was down, and the pointer stays at its last known
  // position.
  if (state.pointerDown) {
    state.pointerDown = false;
    state.pointerReleasedThisFrame = true;
  }
  primaryFinger_.reset();
  mouseHeld_ = false;
}

}  // namespace engine
