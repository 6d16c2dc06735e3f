#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

namespace app {

using Json = nlohmann::json;

// A refused command: the driver answers {"ok": false, "error": what()}.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The automation driver: one JSON command per line in, one JSON answer per line out.
// Command families register themselves; a command of the protocol whose facility is not in this
// build answers with an error that says so.
class Driver {
 public:
  using Handler = std::function<Json(const Json& request)>;
  // Bounds of one command: a longer line is answered with an error (and read past without being
  // held); a command stops with an error once it has run this many frames.
  static constexpr size_t kMaxLineBytes = 1 << 20;
  static constexpr int kMaxFramesPerCommand = 10'000'000;
  static constexpr int kMaxJsonDepth = 64;
  // The answer to a line longer than kMaxLineBytes.
  static std::string LineTooLongAnswer();
  struct Hooks {
    std::function<double()> runFrame;  // runs one frame, returns the real seconds it took
    std::function<Json()> level;       // the game manager's level number, or null
  };

  Driver(engine::Runtime& runtime, Hooks hooks);

  void Register(const std::string& command, Handler handler);
  bool Has(const std::string& command) const { return handlers_.count(command) > 0; }
  // Answers one line of input; never throws.
  std::string Handle(const std::string& line);

  engine::Runtime& runtime() const { return runtime_; }
  const Hooks& hooks() const { return hooks_; }

  // Shared helpers for command families.
  static const Json& Field(const Json& request, const char* name);
  static std::string StringField(const Json& request, const char* name);
  static double NumberField(const Json& request, const char* name);
  // A finite number within [-limit, limit].
  static double BoundedNumber(const Json& value, const std::string& what, double limit);
  static bool BoolField(const Json& request, const char* name);
  static size_t SinceField(const Json& request);  // optional "since", default 0
  engine::GameObject& ObjectField(const Json& request, const char* name = "name") const;
  Json TimeFields() const;  // frames, real, game, scene

  // The text shown by a text or input widget on the object, if it has one.
  using TextReader = std::function<std::optional<std::string>(engine::GameObject&)>;
  void SetTextReader(TextReader reader) { textReader_ = std::move(reader); }
  std::optional<std::string> TextOf(engine::GameObject& object) const {
    return textReader_ ? textReader_(object) : std::nullopt;
  }

  int framesRun() const { return framesRun_; }
  // Throws DriverError once the command has run kMaxFramesPerCommand frames.
  double RunOneFrame();
  void ResetFrameCounter() { framesRun_ = 0; }

 private:
  engine::Runtime& runtime_;
  Hooks hooks_;
  std::map<std::string, Handler> handlers_;
  int framesRun_ = 0;
  int commandFrames_ = 0;  // frames run by the command being handled
  TextReader textReader_;
};

// Command families.
void RegisterTimeCommands(Driver& driver);
void RegisterObjectCommands(Driver& driver);
void RegisterInputCommands(Driver& driver);
void RegisterServiceCommands(Driver& driver);
void RegisterUiCommands(Driver& driver);
void RegisterAudioCommands(Driver& driver);
void RegisterRecordCommands(Driver& driver);
void RegisterWorldCommands(Driver& driver);
void RegisterAdCommands(Driver& driver);

}  // namespace app
