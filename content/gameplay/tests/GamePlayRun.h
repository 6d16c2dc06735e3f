#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

// A run of the game that starts in the gameplay scene at a given level, in-process and headless,
// the way `--start-scene GamePlay --level N` starts it.
class GamePlayRun {
 public:
  // With `collectsFrames` the render system is made first, as the game's boot makes it, so that
  // what a frame would draw can be collected (headless, nothing is drawn).
  explicit GamePlayRun(int level, bool collectsFrames = false);

  engine::Runtime& runtime() { return *runtime_; }
  // The object at a driver-style path ("WinPanel/Restart"); fails the test when it is missing.
  engine::GameObject& Find(const std::string& path);
  bool Visible(const std::string& path) { return Find(path).activeInHierarchy(); }
  void Frames(int count);
  void Seconds(double realSeconds);
  // Runs frames until the condition holds or the time is up; true when it held.
  bool Until(const std::function<bool()>& condition, double realSeconds);
  // Presses the button on the object as a tap would; fails the test when it is refused.
  void Click(const std::string& path);

 private:
  std::unique_ptr<engine::Runtime> runtime_;
};
