#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"

namespace app {
namespace {
size_t SinceField(const Json& request) {
  if (!request.contains("since")) return 0;
  double since = Driver::NumberField(request, "since");
  if (since < 0) throw DriverError("field \"since\" must not be negative");
  return static_cast<size_t>(since);
}
}  // namespace

void RegisterServiceCommands(Driver& driver) {
  Driver* d = &driver;
  driver.Register("prefs", [d](const Json&) {
    Json entries = Json::object();
    for (auto& [key, text] : d->runtime().service<engine::Settings>().store().entries())
      entries[key] = text;
    return Json{{"entries", entries}};
  });
  driver.Register("log", [](const Json& r) {
    engine::LogLines page = engine::Log::Lines(SinceField(r));
    return Json{{"lines", page.lines}, {"next", page.next}};
  });
  driver.Register("quit", [](const Json&) {
    engine::Application::Quit();
    return Json::object();
  });
}

}  // namespace app
