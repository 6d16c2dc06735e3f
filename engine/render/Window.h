#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Input.h"
#include "engine/render/InputCollector.h"
#include "engine/render/InterfaceMapping.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "FarmDay";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;  // desktop-sized borderless fullscreen
  bool resizable = true;
  bool vsync = true;
  int multisamples = 4;  // 0: no antialiasing; falls back to none if the display refuses
  bool hidden = false;
};

// SDL's video subsystem, held open for the object's life; a Window holds it too. Opening it
// connects to the display and parses the keyboard's compose tables through stdio, which takes
// locks once the process has a second thread: opened while there is only one, it costs a few
// times less. Throws std::runtime_error with SDL's reason when there is no display.
class VideoSubsystem {
 public:
  VideoSubsystem();
  ~VideoSubsystem();
  VideoSubsystem(const VideoSubsystem&) = delete;
  VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

// An SDL2 window with an OpenGL 3.3 core context, current on the creating thread. It never grabs
// or hides the pointer. Throws std::runtime_error with SDL's reason when it cannot open.
class Window {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Reads every pending event into the input state (one frame's worth). Returns false once the
  // window has been asked to close.
  bool PumpEvents(InputState& input);
  void SwapBuffers();
  void MakeCurrent();

  glm::ivec2 size() const;                    // logical size, the one pointer coordinates use
  glm::ivec2 drawableSize() const;            // in framebuffer pixels
  InterfaceMapping interfaceMapping() const;  // for pointer coordinates
  bool closeRequested() const { return closeRequested_; }
  SDL_Window* handle() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  InputCollector collector_;
  bool closeRequested_ = false;
};

}  // namespace engine
