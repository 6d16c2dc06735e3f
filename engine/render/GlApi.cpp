/*
 * Looks up each listed entry point through SDL, with "gl" put before its name, and throws at the
 * first null one, leaving those after it untouched.
 */
#include "engine/render/GlApi.h"

#include <SDL2/SDL_video.h>

#include <stdexcept>
#include <string>

namespace engine {

void GlApi::Load() {
  if (!SDL_GL_GetCurrentContext())
    throw std::runtime_error("OpenGL: no current context to load from");
#define ENGINE_GL_LOAD(type, name)                                  \
  name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
  if (!name) throw std::runtime_error(std::string("OpenGL: missing entry point gl") + #name);
  ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
}

}  // namespace engine
