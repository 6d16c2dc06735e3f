#include "content/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

// Until the game's own scenes land, the first scene is a small stand-in: a few lit primitives and
// a labelled button, enough to see the window, drive the game and take screenshots.
namespace content {

void RegisterScenes(engine::Runtime& runtime) {
  runtime.scenes().Register("MainMenu", [](engine::Scene& scene) {
    auto& ground = scene.Create("Ground");
    ground.transform().localScale = {20, 0.2f, 20};
    auto& cube = scene.Create("Cube");
    cube.transform().localPosition = {0, 1, 5};
    auto& canvas = scene.Create("Canvas");
    scene.Create("Title", &canvas);
    scene.Create("PlayButton", &canvas);
  });
}

void MakePersistentObjects(engine::Runtime&) {}

std::string FirstScene() {
  return "MainMenu";
}

}  // namespace content
