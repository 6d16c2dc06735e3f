/*
 * Gives the driver the stored settings, the log and a way to quit, where each log answer carries a
 * "next" position beside its lines so that a client can read on from there.
 */
#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"

namespace app {
void RegisterServiceCommands(Driver& driver) {
  Driver* d = &driver;
  driver.Register("prefs", [d](const Json&) {
    Json entries = Json::object();
    for (auto& [key, text] : d->runtime().service<engine::Settings>().store().entries())
      entries[key] = text;
    return Json{{"entries", entries}};
  });
  driver.Register("log", [](const Json& r) {
    engine::LogLines page = engine::Log::Lines(Driver::SinceField(r));
    return Json{{"lines", page.lines}, {"next", page.next}};
  });
  driver.Register("quit", [](const Json&) {
    engine::Application::Quit();
    return Json::object();
  });
}

}  // namespace app
