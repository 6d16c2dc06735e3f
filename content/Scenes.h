#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace content {

// Starts what needs no window on other threads (synthesising the game's sounds), so that it runs
// while the window opens. Call it first, right after the runtime is made.
void StartBackgroundWork(engine::Runtime& runtime);

// Registers every scene of the game with the runtime's scene registry.
void RegisterScenes(engine::Runtime& runtime);

// Makes the objects that live across scenes (game manager, sound manager, cloud profile), before
// the first scene is loaded.
void MakePersistentObjects(engine::Runtime& runtime);

// The scene the game opens with.
std::string FirstScene();

}  // namespace content
