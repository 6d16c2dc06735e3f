#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

// The front end's scenes: "MainMenu", "LevelSelection" and "Loading".
namespace content::frontend {

void RegisterFrontEndScenes(engine::Runtime& runtime);

void BuildMainMenu(engine::Scene& scene);
void BuildLevelSelection(engine::Scene& scene);
void BuildLoading(engine::Scene& scene);

}  // namespace content::frontend
