/*
 * Registers the builders of the front end's scenes under the shared name constants, so code that
 * uses those constants asks for the names registered here.
 */
#include "content/frontend/FrontEndScenes.h"

#include "engine/core/Runtime.h"
#include "game/core/SceneNames.h"

namespace content::frontend {

void RegisterFrontEndScenes(engine::Runtime& runtime) {
  runtime.scenes().Register(game::scenes::kMainMenu, BuildMainMenu);
  runtime.scenes().Register(game::scenes::kLevelSelection, BuildLevelSelection);
  runtime.scenes().Register(game::scenes::kLoading, BuildLoading);
}

}  // namespace content::frontend
