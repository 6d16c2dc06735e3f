#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace content {

// Registers every scene of the game with the runtime's scene registry.
void RegisterScenes(engine::Runtime& runtime);

// Makes the objects that live across scenes (game manager, sound manager, cloud profile), before
// the first scene is loaded.
void MakePersistentObjects(engine::Runtime& runtime);

// The scene the game opens with.
std::string FirstScene();

}  // namespace content
