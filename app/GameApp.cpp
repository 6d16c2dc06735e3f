/*
 * Builds one run of the game and drives it to its end. The constructor makes the runtime, the
 * display and window unless the run is headless, then the driver with its commands, and last boots
 * the services and the first scene. Run then picks one of four loops, depending on whether there
 * is a window and a driver. The loops and the driver's frame hook both go through RunFrame, so the
 * choice of clock and the start of the background work are handled in one place.
 */
#include "app/GameApp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/LineReader.h"
#include "app/WindowLoop.h"
#include "app/driver/Driver.h"
#include "content/Scenes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdConfigAddress.h"
#include "game/core/GameManager.h"
#include "game/core/OpenAddress.h"
#include "platform/backend/BackendService.h"
#include "platform/device/DeviceInfo.h"
#include "platform/push/PushService.h"

namespace app {
namespace {
constexpr size_t kLogsKept = 5;  // earlier runs' logs, as farmday.log.<n>
}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
  engine::RuntimeOptions rt;
  rt.headless = options_.headless;
  rt.frameTime = options_.frameTime;
  rt.seed = options_.seed;
  runtime_ = std::make_unique<engine::Runtime>(rt);
  // The display is opened before any thread starts (see VideoSubsystem).
  if (!options_.headless) video_ = std::make_unique<engine::VideoSubsystem>();
  if (!options_.headless) runtime_->service<engine::RenderSystem>().PreloadFont();
  if (!options_.headless) window_ = std::make_unique<WindowLoop>(*runtime_, options_);
  driver_ = std::make_unique<Driver>(
      *runtime_, Driver::Hooks{[this] { return RunFrame(); },
                               [] {
                                 auto* gm = game::GameManager::Instance.get();
                                 return gm ? Json(gm->levelSelected) : Json(nullptr);
                               }});
  RegisterTimeCommands(*driver_);
  RegisterObjectCommands(*driver_);
  RegisterInputCommands(*driver_);
  RegisterServiceCommands(*driver_);
  RegisterUiCommands(*driver_);
  RegisterAudioCommands(*driver_);
  RegisterRecordCommands(*driver_);
  RegisterWorldCommands(*driver_);
  RegisterAdCommands(*driver_);
  RegisterScreenshotCommand();
  Boot();
}

GameApp::~GameApp() {
  // The sound device may still be opening on its thread; SDL must outlive that.
  if (auto* audio = runtime_->findService<engine::AudioSystem>()) audio->FinishOpening();
  // The driver and the window loop both hold references to the runtime, and the loop's destructor
  // asks it for the render system, so the runtime goes after them. video_ is left to member
  // destruction and goes after all three.
  driver_.reset();
  window_.reset();
  runtime_.reset();
}

void GameApp::RegisterScreenshotCommand() {
  driver_->Register("screenshot", [this](const Json& request) {
    // The path is read before the window is checked, so a request without one gets the
    // missing-field error even in a headless run.
    std::string path = Driver::StringField(request, "path");
    if (!window_) throw DriverError("screenshots need a window, and this run is headless");
    std::string error;
    if (!window_->Screenshot(path, error))
      throw DriverError("cannot write the screenshot: " + error);
    return Json{{"path", path}};
  });
}

// The order matters: the start level is written to the game manager after the persistent objects
// are made and before the first scene loads, so the scene starts with that number in place.
void GameApp::Boot() {
  OpenServices();
  content::RegisterScenes(*runtime_);
  content::MakePersistentObjects(*runtime_);
  ApplyStartLevel();
  runtime_->LoadSceneNow(options_.startScene.empty() ? content::FirstScene() : options_.startScene);
}

void GameApp::ApplyStartLevel() {
  // Tests whether a level was given, not its value, so --level 0 is applied.
  if (!options_.level) return;
  if (auto* gm = game::GameManager::Instance.get()) gm->levelSelected = *options_.level;
}

void GameApp::OpenServices() {
  // Systems that react to a scene going live (the navigation mesh, physics) must exist before
  // the first scene does.
  runtime_->service<engine::PhysicsWorld>();
  runtime_->service<engine::Navigation>();
  runtime_->service<engine::AudioSystem>();
  runtime_->service<engine::UiSystem>();
  runtime_->service<engine::TweenSystem>();
  runtime_->service<engine::AnimationSystem>();
  runtime_->service<engine::RenderSystem>();
  std::filesystem::create_directories(options_.settingsDir);
  // The lock comes first: a second copy must leave the first one's log alone too.
  engine::FolderLock lock(options_.settingsDir);
  engine::Log::OpenFile(std::filesystem::path(options_.settingsDir) / "farmday.log", kLogsKept);
  runtime_->service<game::AdConfigAddress>().url = options_.adsConfigUrl;
  auto& settings = runtime_->service<engine::Settings>();
  // Ownership of the folder lock moves to the settings; the local must not be used after this.
  settings.Open(std::move(lock));
  auto& addresses = runtime_->service<game::WebAddresses>();
  addresses.storePage = options_.storePage;
  addresses.privacyPolicy = options_.privacyPolicy;
  for (const std::string& pref : options_.prefs) {
    // Splits at the first "=", so "a=b=c" stores "b=c" under "a". ParseOptions has refused text
    // without one.
    auto eq = pref.find('=');
    try {
      settings.store().SetString(pref.substr(0, eq), pref.substr(eq + 1));
    } catch (const std::exception& e) {
      throw std::runtime_error("--pref " + pref.substr(0, std::min<size_t>(eq, 80)) + ": " +
                               e.what());
    }
  }
  OpenOnlineServices();
}

// The backend and the push relay are farmday-server at --backend-url; without one (or with
// --offline) every backend request fails as a network failure and push is unavailable.
void GameApp::OpenOnlineServices() {
  auto& device = runtime_->service<platform::DeviceInfo>();
  // An identifier from the command line must be set before UniqueIdentifier is read below, or push
  // would be configured with another one.
  if (!options_.deviceId.empty()) device.SetIdentifier(options_.deviceId);
  runtime_->service<platform::BackendService>().Configure({options_.backendUrl, options_.offline});
  platform::PushSettings push;
  push.url = options_.backendUrl;
  push.offline = options_.offline;
  push.deviceId = device.UniqueIdentifier();
  runtime_->service<platform::PushService>().Configure(push);
}

// Returns the seconds the frame covered: measured ones in a window, the fixed step without one,
// however long the frame really took. At 1/60, sixty headless frames add up to one second.
double GameApp::RunFrame() {
  if (window_) {
    // Once the first frame is on screen (and reported), the work it did not need begins.
    if (!backgroundStarted_ && runtime_->clock().frameCount > 0) {
      content::StartBackgroundWork(*runtime_);
      backgroundStarted_ = true;
    }
    return window_->Frame();
  }
  runtime_->RunFrame(options_.frameTime);
  return options_.frameTime;
}

int GameApp::Run() {
  if (!options_.screenshotPath.empty() && !window_) {
    std::fprintf(stderr, "farmday: --screenshot needs a window; leave out --headless\n");
    return 2;
  }
  if (window_) return options_.drive ? RunWindowedDriver() : RunWindowed();
  if (options_.drive) return RunDriver();
  return RunHeadless();
}

int GameApp::RunWindowed() {
  const bool screenshot = !options_.screenshotPath.empty();
  // The first frame runs before the loop, so even --after 0 takes its picture after the second
  // frame. Its time includes the boot, because the window loop's clock started when the loop was
  // built.
  double elapsed = RunFrame();
  // For start-up timings (bench/render/first_frame_timer): say when the first frame is shown.
  if (std::getenv("FARMDAY_REPORT_FIRST_FRAME")) std::printf("first-frame\n"), std::fflush(stdout);
  while (!runtime_->quitRequested()) {
    elapsed += RunFrame();
    if (screenshot && elapsed >= options_.screenshotAfter) {
      std::string error;
      if (!window_->Screenshot(options_.screenshotPath, error)) {
        std::fprintf(stderr, "farmday: cannot write the screenshot: %s\n", error.c_str());
        return 1;
      }
      return 0;
    }
  }
  return 0;
}

int GameApp::RunWindowedDriver() {
  // The window keeps drawing while a command is awaited, so input is read on its own thread.
  LineReader reader(std::cin, Driver::kMaxLineBytes);
  while (!runtime_->quitRequested()) {
    // Waiting lines are answered one after another before the next frame is drawn. The end is
    // tested only once the queue gave nothing, so the last commands still get their answers.
    if (auto line = reader.Next()) {
      AnswerLine(*line);
      continue;
    }
    if (reader.ended()) break;
    RunFrame();
  }
  return 0;
}

// Without a window nothing has to keep moving between commands, so the read may block; this loop
// runs no frames itself and leaves them to the commands.
int GameApp::RunDriver() {
  while (!runtime_->quitRequested()) {
    auto line = ReadBoundedLine(std::cin, Driver::kMaxLineBytes);
    if (!line) break;
    AnswerLine(*line);
  }
  return 0;
}

void GameApp::AnswerLine(const InputLine& line) {
  // Must come before the blank test: a line that was too long carries empty text and would
  // otherwise get no answer.
  if (line.tooLong) {
    std::cout << Driver::LineTooLongAnswer() << '\n' << std::flush;
    return;
  }
  if (line.text.find_first_not_of(" \t\r") == std::string::npos) return;
  std::cout << driver_->Handle(line.text) << '\n' << std::flush;
}

int GameApp::RunHeadless() {
  while (!runtime_->quitRequested()) RunFrame();
  return 0;
}

}  // namespace app
