#pragma once
#include <cstdint>

namespace engine {

// The two clocks of the current runtime. Game time advances by real time × timeScale.
class Time {
 public:
  static float timeScale();
  static void setTimeScale(float scale);
  static float deltaTime();          // scaled; the fixed step inside physics callbacks
  static float unscaledDeltaTime();  // real seconds since the last frame
  static double time();              // game seconds since start
  static double realtimeSinceStartup();
  static float fixedDeltaTime();  // 0.02 s of game time
  static uint64_t frameCount();
};

struct Clock {
  float timeScale = 1.0f;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double gameTime = 0.0;
  double realTime = 0.0;
  float fixedDeltaTime = 0.02f;
  double fixedAccumulator = 0.0;
  bool inFixedStep = false;
  uint64_t frameCount = 0;
};

}  // namespace engine
