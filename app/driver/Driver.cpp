/*
 * Answers automation commands: one line of JSON goes in and one line of JSON comes out. Handlers
 * are kept by command name, and Handle parses the line, finds the handler and adds "ok" to what it
 * returns. The field helpers throw DriverError on a bad request, and Handle turns that into an
 * error answer, so handlers need no error path of their own. Frames run through RunOneFrame are
 * counted against a limit that starts afresh with each command.
 */
#include "app/driver/Driver.h"

#include <cmath>
#include <set>

#include "app/driver/ObjectLookup.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/JsonReader.h"

namespace app {
namespace {
// Every command of the protocol; those not registered come with later parts of the game.
const std::set<std::string> kProtocolCommands = {
    "advance",    "frames",  "until",     "status",     "object",   "find",   "text",
    "image",      "button",  "record",    "prefs",      "log",      "sounds", "ads",
    "set_record", "click",   "pointer",   "type",       "teleport", "walk",   "look",
    "drive",      "ad_fill", "ad_finish", "screenshot", "quit",     "back",   "slider"};
}  // namespace

Driver::Driver(engine::Runtime& runtime, Hooks hooks)
    : runtime_(runtime), hooks_(std::move(hooks)) {}

void Driver::Register(const std::string& command, Handler handler) {
  // A second registration under the same name replaces the first.
  handlers_[command] = std::move(handler);
}

std::string Driver::LineTooLongAnswer() {
  return Json{
      {"ok", false},
      {"error", "the line is longer than the limit of " + std::to_string(kMaxLineBytes) + " bytes"}}
      .dump();
}

std::string Driver::Handle(const std::string& line) {
  if (line.size() > kMaxLineBytes) return LineTooLongAnswer();
  commandFrames_ = 0;
  Json answer;
  try {
    engine::JsonReadResult read =
        engine::ReadJson(line, {.maxBytes = kMaxLineBytes, .maxDepth = kMaxJsonDepth});
    if (!read.value) throw DriverError("the line is not valid JSON: " + read.error);
    Json request = std::move(*read.value);
    if (!request.is_object()) throw DriverError("a command must be a JSON object");
    auto cmd = request.find("cmd");
    if (cmd == request.end() || !cmd->is_string())
      throw DriverError("missing field \"cmd\" (a string)");
    const std::string name = cmd->get<std::string>();
    auto handler = handlers_.find(name);
    if (handler == handlers_.end()) {
      // Names the protocol knows but nobody registered get their own message, so a script can tell
      // them from a misspelt command.
      if (kProtocolCommands.count(name))
        throw DriverError("command \"" + name + "\" is not available in this build yet");
      throw DriverError("unknown command \"" + name + "\"");
    }
    answer = handler->second(request);
    // A handler may return something other than an object; an array or a number would throw on the
    // string key set below.
    if (!answer.is_object()) answer = Json::object();
    answer["ok"] = true;
  } catch (const Json::exception& e) {
    // This catch must stand first: Json::exception derives from std::exception and would otherwise
    // lose the wrong-type wording.
    answer = {{"ok", false}, {"error", std::string("a field has the wrong type: ") + e.what()}};
  } catch (const std::exception& e) {
    answer = {{"ok", false}, {"error", e.what()}};
  }
  // Runs outside the try, so text must not make it throw: bytes that are not valid UTF-8, say in
  // an error message, are replaced instead of raising an error.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& Driver::Field(const Json& request, const char* name) {
  auto it = request.find(name);
  if (it == request.end()) throw DriverError(std::string("missing field \"") + name + "\"");
  return *it;
}

std::string Driver::StringField(const Json& request, const char* name) {
  const Json& v = Field(request, name);
  if (!v.is_string()) throw DriverError(std::string("field \"") + name + "\" must be a string");
  return v.get<std::string>();
}

double Driver::NumberField(const Json& request, const char* name) {
  const Json& v = Field(request, name);
  if (!v.is_number()) throw DriverError(std::string("field \"") + name + "\" must be a number");
  return v.get<double>();
}

double Driver::BoundedNumber(const Json& value, const std::string& what, double limit) {
  if (!value.is_number()) throw DriverError(what + " must be a number");
  const double number = value.get<double>();
  // NaN needs the isfinite test, because comparing it with the limit gives false.
  if (!std::isfinite(number) || std::abs(number) > limit)
    throw DriverError(what + " must be from " + Json(-limit).dump() + " to " + Json(limit).dump());
  return number;
}

bool Driver::BoolField(const Json& request, const char* name) {
  const Json& v = Field(request, name);
  if (!v.is_boolean())
    throw DriverError(std::string("field \"") + name + "\" must be true or false");
  return v.get<bool>();
}

size_t Driver::SinceField(const Json& request) {
  if (!request.contains("since")) return 0;
  double since = NumberField(request, "since");
  // Up to 1e15 a double holds whole numbers exactly, and the cast fits a 64-bit size_t; a fraction
  // is cut off, so 3.7 gives 3.
  if (since < 0 || since > 1e15)
    throw DriverError("field \"since\" must be a line index (0 or more)");
  return static_cast<size_t>(since);
}

engine::GameObject& Driver::ObjectField(const Json& request, const char* name) const {
  const std::string path = StringField(request, name);
  engine::GameObject* object = FindOneByName(runtime_, path);
  if (!object) throw DriverError("no such object: \"" + path + "\"");
  return *object;
}

double Driver::RunOneFrame() {
  // Tested before the frame runs, so the limit itself is allowed and the call after it throws.
  if (commandFrames_ >= kMaxFramesPerCommand)
    throw DriverError("stopped after " + std::to_string(kMaxFramesPerCommand) +
                      " frames, the most one command may run");
  // framesRun_ goes on across commands until ResetFrameCounter, while commandFrames_ is cleared by
  // Handle. Both rise before the hook runs, so a frame that throws is counted.
  ++framesRun_;
  ++commandFrames_;
  return hooks_.runFrame();
}

Json Driver::TimeFields() const {
  const engine::Clock& c = runtime_.clock();
  return {{"frames", framesRun_},
          {"real", c.realTime},
          {"game", c.gameTime},
          {"scene", runtime_.activeScene().name()}};
}

}  // namespace app
