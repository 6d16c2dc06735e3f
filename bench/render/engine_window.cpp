// Start-up timing of the engine's own window and renderer: the same first frame as a game would
// show it (font baked, shaders built, meshes uploaded), then a line on standard output.
//   engine_window [--samples N]   (antialiasing samples, default the window's own default)
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlRenderer.h"
#include "engine/render/Window.h"

int main(int argc, char** argv) {
  engine::WindowOptions options;
  if (argc == 3 && !std::strcmp(argv[1], "--samples")) options.multisamples = std::atoi(argv[2]);
  try {
    engine::Window window(options);
    engine::GlRenderer renderer;
    engine::RenderFrame frame;
    frame.camera.view = glm::lookAt(glm::vec3(0, 2, 6), glm::vec3(0), glm::vec3(0, 1, 0));
    frame.camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 500.0f);
    frame.meshes.push_back({engine::PrimitiveKind::Plane,
                            engine::Shading::Flat,
                            glm::mat4(1.0f),
                            {0.45f, 0.75f, 0.35f, 1}});
    frame.meshes.push_back({engine::PrimitiveKind::Cube,
                            engine::Shading::Flat,
                            glm::translate(glm::mat4(1.0f), {0, 0.5f, 0}),
                            {0.8f, 0.3f, 0.2f, 1}});
    engine::UiText title;
    title.text = "FarmDay";
    title.rect = {{0, 40}, {1280, 120}};
    title.size = 64;
    title.align = engine::TextAlign::Centre;
    frame.Add(title);
    engine::InputState input;
    window.PumpEvents(input);
    renderer.Draw(frame, window.drawableSize());
    window.SwapBuffers();
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
    std::printf("first-frame\n");
    std::fflush(stdout);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "engine_window: %s\n", e.what());
    return 1;
  }
  return 0;
}
