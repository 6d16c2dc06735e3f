#include "game/core/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "game/core/PublishedInstance.h"

namespace game {

void GameManager::Awake() {
  PublishFirstOneWins(Instance, *this);
  engine::DontDestroyOnLoad(gameObject());
}

// The pointer is never captured, whatever a level's controls asked for.
void GameManager::OnGUI() {
  engine::Cursor::setLockState(engine::CursorLockMode::None);
}

void GameManager::ChangeScene(const std::string& s) {
  engine::SceneManager::LoadScene(s);
}

}  // namespace game
