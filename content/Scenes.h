#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace content {

// Registers every scene of the game with the runtime's scene registry.
void RegisterScenes(engine::Runtime& runtime);

// Makes the objects that live across scenes, as the first scene does at boot. Used when a run
// starts in another scene.
void MakePersistentObjects(engine::Runtime& runtime);

// The scene the game opens with.
std::string FirstScene();

}  // namespace content
