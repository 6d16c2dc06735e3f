/*
 * Reads and sets the current runtime's Clock on each call and caches nothing, so a runtime must be
 * current before any of these are used.
 */
#include "engine/core/Time.h"

#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace engine {

float Time::timeScale() {
  return Runtime::current().clock().timeScale;
}
// Negative scales become 0, which pauses game time rather than running it backwards.
void Time::setTimeScale(float scale) {
  Runtime::current().clock().timeScale = scale < 0 ? 0 : scale;
}
// Inside a fixed step this gives the fixed length, 0.02 by default, even if the frame took 0.016.
float Time::deltaTime() {
  const Clock& c = Runtime::current().clock();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::unscaledDeltaTime() {
  return Runtime::current().clock().unscaledDeltaTime;
}
double Time::time() {
  return Runtime::current().clock().gameTime;
}
double Time::realtimeSinceStartup() {
  return Runtime::current().clock().realTime;
}
float Time::fixedDeltaTime() {
  return Runtime::current().clock().fixedDeltaTime;
}
uint64_t Time::frameCount() {
  return Runtime::current().clock().frameCount;
}

namespace detail {
double GameClockNow() {
  return Runtime::current().clock().gameTime;
}
double RealClockNow() {
  return Runtime::current().clock().realTime;
}
}  // namespace detail

}  // namespace engine
