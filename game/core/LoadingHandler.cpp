#include "game/core/LoadingHandler.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "game/core/SceneNames.h"

namespace game {
namespace {
// The background load reads the scene up to 0.9 and reaches 1 only when it switches to it.
constexpr float kReadDone = 0.9f;
}  // namespace

void LoadingHandler::Start() {
  StartCoroutine(LoadGamePlay());
}

engine::Routine LoadingHandler::LoadGamePlay() {
  co_await engine::WaitForSeconds(1.0);
  auto load = engine::SceneManager::LoadSceneAsync(scenes::kGamePlay);
  while (!load->isDone) {
    if (slider) slider->setValue(std::clamp(load->progress / kReadDone, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
}

}  // namespace game
