/*
 * Owns the window and measures real time for the engine. A frame takes in window events first,
 * then runs the engine on the seconds since the previous frame. The render system is given a bare
 * pointer to the window, which the destructor takes back before the window goes.
 */
#include "app/WindowLoop.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace app {

WindowLoop::WindowLoop(engine::Runtime& runtime, const AppOptions& options) : runtime_(runtime) {
  engine::WindowOptions w;
  w.width = options.windowWidth;
  w.height = options.windowHeight;
  w.fullscreen = options.fullscreen;
  w.multisamples = 0;  // software GL takes long to make a multisampled window; low-poly needs none
  window_ = std::make_unique<engine::Window>(w);
  runtime_.service<engine::RenderSystem>().AttachWindow(window_.get());
  // Started after the window is made, so opening it is not counted in the first frame.
  last_ = std::chrono::steady_clock::now();
}

WindowLoop::~WindowLoop() {
  if (auto* render = runtime_.findService<engine::RenderSystem>()) render->AttachWindow(nullptr);
}

double WindowLoop::Frame() {
  auto& render = runtime_.service<engine::RenderSystem>();
  if (!render.PumpEvents()) {
    closed_ = true;
    // The frame below still runs; the caller's loop ends when it next tests quitRequested.
    runtime_.Quit();
  }
  engine::InputState& input = runtime_.input();
  input.pointerDown = input.pointerDown || input.scriptedPointerDown;
  auto now = std::chrono::steady_clock::now();
  double seconds = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  runtime_.RunFrame(seconds);  // the render system draws and shows the frame
  return seconds;
}

bool WindowLoop::Screenshot(const std::string& path, std::string& error) {
  try {
    runtime_.service<engine::RenderSystem>().Screenshot(path);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

}  // namespace app
