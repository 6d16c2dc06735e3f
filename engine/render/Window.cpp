/*
 * Owns an SDL window with its OpenGL context and feeds SDL's events to the input collector. The
 * constructor starts video, then creates the window and the context; the destructor undoes these
 * in reverse. PumpEvents brackets one frame's events between the collector's BeginFrame and
 * EndFrame. SDL counts subsystem starts, so a VideoSubsystem and a Window can hold video at the
 * same time, each with its own matching quit.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// SDL reads these attributes when it creates a window and its context, so they must be set before
// SDL_CreateWindow.
void RequestContext(int multisamples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples > 0 ? multisamples : 0);
}

// Call it right after the failure: a later SDL call may replace the error text.
std::string Reason(const char* what) {
  return std::string(what) + ": " + SDL_GetError();
}

}  // namespace

VideoSubsystem::VideoSubsystem() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(Reason("SDL video"));
}

VideoSubsystem::~VideoSubsystem() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options) {
  // Touch drives the primary pointer itself; SDL's mouse copies of touches would count it twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(Reason("SDL video"));

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;

  // Tries with the requested multisampling, then once without. The window is destroyed in between
  // because its pixel format is fixed at creation. With 0 requested, the first attempt is also the
  // last.
  for (int samples : {options.multisamples, 0}) {
    RequestContext(samples);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (context_ || samples == 0) break;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  // A constructor that throws does not run its destructor, so what was acquired is released here,
  // after the reason has been read.
  if (!window_ || !context_) {
    std::string reason = Reason(window_ ? "OpenGL 3.3 core context" : "SDL window");
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(reason);
  }
  // Acts on the current context, which SDL_GL_CreateContext has just made current.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  SDL_SetRelativeMouseMode(SDL_FALSE);
  SDL_SetWindowGrab(window_, SDL_FALSE);
  SDL_StartTextInput();
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents(InputState& input) {
  collector_.BeginFrame(input);
  InterfaceMapping mapping = interfaceMapping();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The flag is not cleared again here, so once a close is requested every later call returns
    // false too.
    if (event.type == SDL_QUIT ||
        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE &&
         event.window.windowID == SDL_GetWindowID(window_)))
      closeRequested_ = true;
    // Events later in the same batch are then mapped with the new size.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      mapping = interfaceMapping();
    collector_.Handle(event, mapping, input);
  }
  collector_.EndFrame(input);
  return !closeRequested_;
}

void Window::SwapBuffers() {
  SDL_GL_SwapWindow(window_);
}

void Window::MakeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

glm::ivec2 Window::size() const {
  glm::ivec2 s;
  SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

// In pixels, which on a high-DPI display can outnumber the window coordinates of size().
glm::ivec2 Window::drawableSize() const {
  glm::ivec2 s;
  SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
  return s;
}

// Uses window coordinates, not pixels, because SDL reports the mouse in them.
InterfaceMapping Window::interfaceMapping() const {
  return InterfaceMapping::ForWindow(glm::vec2(size()));
}

}  // namespace engine
