#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Runtime;
class Window;
}  // namespace engine

namespace app {

// The window, its renderer and the wall clock. Each Frame() pumps events, runs one engine frame
// on the real time since the last one, and shows it.
class WindowLoop {
 public:
  WindowLoop(engine::Runtime& runtime, const AppOptions& options);
  ~WindowLoop();

  double Frame();  // returns the real seconds the frame covered
  bool closed() const { return closed_; }
  // Writes what the window shows to a PNG; false with a reason when it cannot.
  bool Screenshot(const std::string& path, std::string& error);

 private:
  engine::Runtime& runtime_;
  std::unique_ptr<engine::Window> window_;
  std::chrono::steady_clock::time_point last_;
  bool closed_ = false;
};

}  // namespace app
