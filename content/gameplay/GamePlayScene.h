#pragma once
#include "engine/core/Scene.h"

namespace engine {
class Runtime;
}

// The gameplay scene "GamePlay": one farm for all twelve levels, its level director, the
// objective panel, the timer, the guide marker, the player, the family, the cut-scene cameras
// and the in-level panels.
namespace content::gameplay {

inline constexpr const char* kSceneName = "GamePlay";

// Registers the scene's builder under "GamePlay".
void RegisterGamePlayScene(engine::Runtime& runtime);

// Builds the whole scene into `scene` (not yet live). Needs the current runtime's player record
// (game::GameDataAsset) and sound bank (SoundBank), which it makes when they are missing.
void BuildGamePlay(engine::Scene& scene);

}  // namespace content::gameplay
