#pragma once
#include <memory>

#include "app/AppOptions.h"
#include "engine/core/Runtime.h"

namespace engine {
class VideoSubsystem;
}

namespace app {

class Driver;
struct InputLine;
class WindowLoop;

// One run of the game: the runtime, the booted first scene and, with --drive, the driver.
class GameApp {
 public:
  explicit GameApp(AppOptions options);
  ~GameApp();

  // Runs until the game quits; returns the process exit code.
  int Run();

  engine::Runtime& runtime() { return *runtime_; }
  Driver& driver() { return *driver_; }
  double RunFrame();  // one frame: headless on the fixed clock, windowed on the wall clock

 private:
  void Boot();
  void OpenServices();
  void OpenOnlineServices();
  void ApplyStartLevel();
  int RunDriver();
  int RunHeadless();
  int RunWindowed();
  int RunWindowedDriver();
  void AnswerLine(const InputLine& line);  // writes the driver's one answer, if the line has one
  void RegisterScreenshotCommand();

  AppOptions options_;
  std::unique_ptr<engine::VideoSubsystem> video_;  // only in a window; outlives the window
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<WindowLoop> window_;  // only in a window
  std::unique_ptr<Driver> driver_;
  bool backgroundStarted_ = false;  // after the window's first frame
};

}  // namespace app
