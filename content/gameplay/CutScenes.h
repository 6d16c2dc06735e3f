#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

// One cut-scene camera per level ("CutCam0" to "CutCam11", under "CutCams"), each inactive, with
// a moving shot as an Animation clip that starts when the camera is switched on and lasts the
// level's opening shot. Its depth is above the player camera's, so it is the one that renders
// while it is on.
namespace content::gameplay {

inline constexpr float kCutCamDepth = 1.0f;

std::vector<engine::Ref<engine::GameObject>> BuildCutCams(engine::Scene& scene);

}  // namespace content::gameplay
