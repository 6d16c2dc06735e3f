/*
 * Moves game time forward on request and reports the clock. "advance" and "until" share RunFor,
 * which steps whole frames and adds up the time each one returns, while "frames" counts frames
 * instead. All three stop early once the game asks to quit, and validate their request before the
 * first frame runs.
 */
#include <cmath>

#include "app/driver/Driver.h"
#include "app/driver/ObjectLookup.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace app {
namespace {
constexpr double kMaxSeconds = 24 * 3600.0;
// Slack for rounding in the summed frame times: sixty frames of 1/60 s can add up to just under 1,
// and without it a 61st frame would run.
constexpr double kEpsilon = 1e-9;

double SecondsField(const Json& request) {
  double s = Driver::NumberField(request, "seconds");
  // Written as !(s >= 0) so that NaN, which fails every comparison, is refused too.
  if (!(s >= 0) || s > kMaxSeconds)
    throw DriverError("field \"seconds\" must be between 0 and 86400");
  return s;
}

// Runs frames until `seconds` of real time have passed, the condition holds, or the game quits.
bool RunFor(Driver& d, double seconds, const std::function<bool()>& condition) {
  double elapsed = 0;
  while (true) {
    // The condition is tested before the time limit, so one that already holds costs no frame, a
    // limit of 0 still tests once, and the last frame's effect is seen.
    if (condition && condition()) return true;
    if (elapsed + kEpsilon >= seconds || d.runtime().quitRequested()) return false;
    elapsed += d.RunOneFrame();
  }
}

// Builds the test that RunFor repeats before each frame. The strings are captured by value, and
// the object is looked up anew each time because it may appear or vanish during the wait; while it
// is absent the condition is simply not met.
std::function<bool()> UntilCondition(Driver& d, const Json& request) {
  engine::Runtime& rt = d.runtime();
  if (request.contains("scene")) {
    std::string scene = Driver::StringField(request, "scene");
    return [&rt, scene] { return rt.activeScene().name() == scene; };
  }
  if (!request.contains("object"))
    throw DriverError("\"until\" needs \"scene\", or \"object\" with \"active\" or \"text\"");
  std::string path = Driver::StringField(request, "object");
  if (request.contains("active")) {
    bool active = Driver::BoolField(request, "active");
    return [&rt, path, active] {
      engine::GameObject* o = FindOneByName(rt, path);
      return o && o->activeSelf() == active;
    };
  }
  if (request.contains("text")) {
    std::string text = Driver::StringField(request, "text");
    return [d = &d, &rt, path, text] {
      engine::GameObject* o = FindOneByName(rt, path);
      return o && d->TextOf(*o) == text;
    };
  }
  throw DriverError("\"until\" needs \"scene\", or \"object\" with \"active\" or \"text\"");
}
}  // namespace

void RegisterTimeCommands(Driver& driver) {
  Driver* d = &driver;
  driver.Register("advance", [d](const Json& r) {
    double seconds = SecondsField(r);
    d->ResetFrameCounter();
    RunFor(*d, seconds, nullptr);
    return d->TimeFields();
  });
  driver.Register("frames", [d](const Json& r) {
    double count = Driver::NumberField(r, "count");
    // The floor test refuses 2.5, and the upper bound keeps the cast to int below in range.
    if (count < 0 || count > 10'000'000 || std::floor(count) != count)
      throw DriverError("field \"count\" must be a whole number from 0 to 10000000");
    d->ResetFrameCounter();
    for (int i = 0; i < static_cast<int>(count) && !d->runtime().quitRequested(); ++i)
      d->RunOneFrame();
    return d->TimeFields();
  });
  driver.Register("until", [d](const Json& r) {
    double seconds = SecondsField(r);
    auto condition = UntilCondition(*d, r);
    d->ResetFrameCounter();
    bool reached = RunFor(*d, seconds, condition);
    Json answer = d->TimeFields();
    answer["reached"] = reached;
    return answer;
  });
  driver.Register("status", [d](const Json&) {
    const engine::Clock& c = d->runtime().clock();
    // "level" is null when no level hook is installed.
    return Json{{"scene", d->runtime().activeScene().name()},
                {"frame", c.frameCount},
                {"real", c.realTime},
                {"game", c.gameTime},
                {"timeScale", c.timeScale},
                {"level", d->hooks().level ? d->hooks().level() : Json(nullptr)}};
  });
}

}  // namespace app
