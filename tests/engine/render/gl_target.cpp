#include "tests/engine/render/gl_target.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

// A private copy of the decoder, only to read back what the tests wrote.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Checks for leaks once the tests are done but before exit, while the windows are still open: at
// exit the GL driver and X libraries tear themselves down and strand memory that is not ours.
// Later checks (the one at exit) are then skipped.
class LeakCheckWhileTheDriverIsLoaded : public ::testing::Environment {
 public:
  void TearDown() override { __lsan_do_leak_check(); }
};
const ::testing::Environment* const kLeakCheck =
    ::testing::AddGlobalTestEnvironment(new LeakCheckWhileTheDriverIsLoaded);
#endif

}  // namespace

GlTarget& TargetOfSize(glm::ivec2 size) {
  static auto* targets = new std::map<std::pair<int, int>, GlTarget>();
  auto [it, made] = targets->try_emplace({size.x, size.y});
  GlTarget& target = it->second;
  if (!made) return target;
  try {
    WindowOptions options;
    options.title = "render test";
    options.width = size.x;
    options.height = size.y;
    options.vsync = false;
    options.multisamples = 0;  // exact pixel colours
    options.resizable = false;
    target.window = std::make_unique<Window>(options);
    target.renderer = std::make_unique<GlRenderer>();
  } catch (const std::exception& e) {
    target.renderer.reset();
    target.noDisplay = e.what();
  }
  return target;
}

RgbaImage ReadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> decoded(stbi_load(path.c_str(), &w, &h, &channels, 4),
                                                    stbi_image_free);
  if (!decoded) throw std::runtime_error(path + ": " + stbi_failure_reason());
  RgbaImage image;
  image.width = w;
  image.height = h;
  image.pixels.assign(decoded.get(), decoded.get() + size_t(w) * h * 4);
  return image;
}

}  // namespace engine
