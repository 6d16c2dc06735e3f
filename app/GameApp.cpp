#include "app/GameApp.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "app/driver/Driver.h"
#include "content/Scenes.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "game/core/GameManager.h"

namespace app {

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
  engine::RuntimeOptions rt;
  rt.headless = options_.headless;
  rt.frameTime = options_.frameTime;
  rt.seed = options_.seed;
  runtime_ = std::make_unique<engine::Runtime>(rt);
  driver_ =
      std::make_unique<Driver>(*runtime_, Driver::Hooks{[this] { return RunFrame(); }, nullptr});
  RegisterTimeCommands(*driver_);
  RegisterObjectCommands(*driver_);
  RegisterInputCommands(*driver_);
  RegisterServiceCommands(*driver_);
  RegisterUiCommands(*driver_);
  RegisterAudioCommands(*driver_);
  RegisterRecordCommands(*driver_);
  Boot();
}

GameApp::~GameApp() {
  driver_.reset();
  runtime_.reset();
}

void GameApp::Boot() {
  OpenServices();
  content::RegisterScenes(*runtime_);
  if (options_.startScene.empty()) {
    runtime_->LoadSceneNow(content::FirstScene());
    ApplyStartLevel();
  } else {
    content::MakePersistentObjects(*runtime_);
    ApplyStartLevel();
    runtime_->LoadSceneNow(options_.startScene);
  }
}

void GameApp::ApplyStartLevel() {
  if (!options_.level) return;
  if (auto* gm = game::GameManager::Instance.get()) gm->levelSelected = *options_.level;
}

void GameApp::OpenServices() {
  std::filesystem::create_directories(options_.settingsDir);
  engine::Log::OpenFile(std::filesystem::path(options_.settingsDir) / "farmday.log");
  auto& settings = runtime_->service<engine::Settings>();
  settings.Open(options_.settingsDir);
  for (const std::string& pref : options_.prefs) {
    auto eq = pref.find('=');
    settings.store().SetString(pref.substr(0, eq), pref.substr(eq + 1));
  }
}

double GameApp::RunFrame() {
  runtime_->RunFrame(options_.frameTime);
  return options_.frameTime;
}

int GameApp::Run() {
  if (options_.drive) return RunDriver();
  return RunHeadless();
}

int GameApp::RunDriver() {
  std::string line;
  while (!runtime_->quitRequested() && std::getline(std::cin, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << driver_->Handle(line) << '\n' << std::flush;
  }
  return 0;
}

int GameApp::RunHeadless() {
  while (!runtime_->quitRequested()) RunFrame();
  return 0;
}

}  // namespace app
