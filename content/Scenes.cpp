/*
 * Connects the game's scene builders, its lasting objects and the making of its sounds to the
 * runtime, mostly by passing the call on to the front end and gameplay code.
 */
#include "content/Scenes.h"

#include "content/Testbed.h"
#include "content/frontend/FrontEndScenes.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/gameplay/RunObjects.h"
#include "content/gameplay/SoundBank.h"
#include "engine/core/Runtime.h"
#include "game/core/SceneNames.h"

namespace content {

void StartBackgroundWork(engine::Runtime& runtime) {
  runtime.service<gameplay::SoundBank>().StartMaking();
}

void RegisterScenes(engine::Runtime& runtime) {
  frontend::RegisterFrontEndScenes(runtime);
  runtime.scenes().Register("Testbed", BuildTestbed);
  gameplay::RegisterGamePlayScene(runtime);
}

void MakePersistentObjects(engine::Runtime& runtime) {
  gameplay::MakeRunObjects(runtime);
}

// Uses the same constant under which RegisterFrontEndScenes registers the main menu, so a changed
// name stays in step in both places.
std::string FirstScene() {
  return game::scenes::kMainMenu;
}

}  // namespace content
