// The driver on any stream of command lines: each line gets exactly one answer, a JSON object
// with "ok", and nothing throws or crashes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "app/LineReader.h"
#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"

namespace {

// Frames are real for the first few of each input; past that only counted, so that a command
// asking for millions of frames costs little.
constexpr int kRealFramesPerInput = 500;

struct Harness {
  engine::Runtime rt;
  int framesThisInput = 0;
  app::Driver driver{rt, app::Driver::Hooks{[this] {
                                              if (++framesThisInput <= kRealFramesPerInput)
                                                rt.RunFrame();
                                              return rt.options().frameTime;
                                            },
                                            [] { return app::Json(nullptr); }}};
  Harness() {
    engine::Log::SetEchoToStderr(false);
    app::RegisterTimeCommands(driver);
    app::RegisterObjectCommands(driver);
    app::RegisterInputCommands(driver);
    auto scene = std::make_unique<engine::Scene>("Fuzz");
    auto& panel = scene->Create("WinPanel");
    scene->Create("Restart", &scene->Create("Body", &panel));
    rt.SetActiveScene(std::move(scene));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness* harness = new Harness;  // one runtime for the process, as in a real run
  harness->framesThisInput = 0;
  engine::Log::Clear();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  while (auto line = app::ReadBoundedLine(in, app::Driver::kMaxLineBytes)) {
    const std::string answer =
        line->tooLong ? app::Driver::LineTooLongAnswer() : harness->driver.Handle(line->text);
    FUZZ_CHECK(answer.find('\n') == std::string::npos);
    const auto parsed = app::Json::parse(answer, nullptr, false);
    FUZZ_CHECK(parsed.is_object() && parsed.contains("ok") && parsed["ok"].is_boolean());
  }
  return 0;
}
