#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Runtime.h"

// Runs frames until `done` holds or `seconds` of wall time pass; true when it held.
inline bool RunFramesUntil(engine::Runtime& runtime, const std::function<bool()>& done,
                           double seconds = 15.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    runtime.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}
