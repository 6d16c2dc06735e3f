// Times the drawing of a level's frames in a window (run it under a display, e.g. xvfb-run):
// the level is built and started in this process as the game does, then the player turns to
// twelve headings, 30 degrees apart, and each view is drawn and shown several times over. The
// world stands still while a view is timed, so each draw has the same work and the fastest of
// its repeats is the view's cost with the least disturbance from other work on the machine.
// With --shots DIR it also writes each view to DIR/headingN.png, to compare the pictures of two
// builds.
//   level_render [--level N] [--repeats N] [--size WxH] [--shots DIR]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/content/StartLevel.h"
#include "engine/controls/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

engine::FirstPersonController* ThePlayer(engine::Runtime& runtime) {
  for (engine::GameObject* o : runtime.FindWithTag("Player"))
    if (o->activeInHierarchy())
      if (auto* fps = o->GetComponent<engine::FirstPersonController>()) return fps;
  return nullptr;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int level = 8, repeats = 15;
  std::string shots;
  engine::WindowOptions options;
  options.vsync = false;
  options.multisamples = 0;  // as the game opens its window
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--level"))
      level = std::clamp(std::atoi(argv[i + 1]), 0, 11);
    else if (!std::strcmp(argv[i], "--repeats"))
      repeats = std::clamp(std::atoi(argv[i + 1]), 1, 1000);
    else if (!std::strcmp(argv[i], "--shots"))
      shots = argv[i + 1];
    else if (!std::strcmp(argv[i], "--size") &&
             std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height) == 2)
      continue;
    else {
      std::fprintf(stderr,
                   "usage: level_render [--level N] [--repeats N] [--size WxH] [--shots DIR]\n");
      return 2;
    }
  }
  options.width = std::clamp(options.width, 64, 8192);
  options.height = std::clamp(options.height, 64, 8192);

  engine::Runtime runtime;
  engine::Window window(options);
  auto& render = runtime.service<engine::RenderSystem>();
  render.AttachWindow(&window);
  if (!bench::StartLevel(runtime, level)) {
    std::fprintf(stderr, "level_render: level %d did not start\n", level);
    return 1;
  }
  engine::FirstPersonController* player = ThePlayer(runtime);
  if (!player) {
    std::fprintf(stderr, "level_render: no player to turn\n");
    return 1;
  }

  std::vector<double> fastest, all;
  std::printf("level %d, %dx%d, %d draws of each view:\n", level, options.width, options.height,
              repeats);
  for (int heading = 0; heading < 12; ++heading) {
    const float angle = float(heading) * 3.14159265f / 6.0f;
    const glm::vec3 eye = player->transform().position() + glm::vec3(0.0f, 1.6f, 0.0f);
    player->LookAt(eye + glm::vec3(std::sin(angle), -0.1f, std::cos(angle)) * 10.0f);
    runtime.RunFrame(1.0 / 60);
    std::vector<double> times;
    for (int r = 0; r < repeats; ++r) {
      const auto start = Clock::now();
      render.Render();
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (!shots.empty())
      render.Screenshot(shots + "/heading" + std::to_string(heading * 30) + ".png");
    const engine::RenderStats& stats = *render.stats();
    fastest.push_back(*std::min_element(times.begin(), times.end()));
    all.insert(all.end(), times.begin(), times.end());
    std::printf("  heading %3d: fastest %6.2f ms, median %6.2f ms, %d meshes, %d draw calls\n",
                heading * 30, fastest.back(), Median(times), stats.meshesDrawn, stats.drawCalls);
  }
  std::printf("views' fastest: median %.2f ms, worst %.2f ms; all draws: median %.2f ms\n",
              Median(fastest), *std::max_element(fastest.begin(), fastest.end()), Median(all));
  render.AttachWindow(nullptr);
  return 0;
}
