#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace content {

// Starts, on other threads, what the first frame does not need: making the samples of the game's
// sounds (the clips themselves exist from the start, with their lengths). A window run calls it
// once its first frame is shown, so the work does not take the cores from the start; a headless
// run needs no samples and makes them only if something asks.
void StartBackgroundWork(engine::Runtime& runtime);

// Registers every scene of the game with the runtime's scene registry.
void RegisterScenes(engine::Runtime& runtime);

// Makes the objects that live across scenes (game manager, sound manager, cloud profile), before
// the first scene is loaded.
void MakePersistentObjects(engine::Runtime& runtime);

// The scene the game opens with.
std::string FirstScene();

}  // namespace content
