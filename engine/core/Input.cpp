/*
 * Both accessors forward to the current runtime's input and throw when none exists.
 */
#include "engine/core/Input.h"

#include "engine/core/Runtime.h"

namespace engine {

const InputState& Input::state() {
  return Runtime::current().input();
}
InputState& Input::mutableState() {
  return Runtime::current().input();
}

}  // namespace engine
