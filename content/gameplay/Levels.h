#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/gameplay/Errand.h"
#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"
#include "game/core/LevelSetting.h"

// The levels as this scene stages them, each filled in one place (levels/Level<n>.cpp): the time
// on the countdown, the objective line, the description the objective panel types out, where the
// player starts and, on the levels that have one, where the guide marker stands; the opening shot,
// the hint picture, the rate-us request, the marker's role, the pickup's tool, and the builder of
// the errand's own things.
namespace content::gameplay {

// A point of a shot: where the camera is and what it looks at.
struct ShotPoint {
  glm::vec3 eye;
  glm::vec3 target;
};

// The opening shot glides from the first point through the second to the third.
struct Shot {
  ShotPoint from, via, to;
};

struct LevelPlan {
  int timeSeconds = 60;
  std::string objective;    // the mission objective line
  std::string description;  // typed out by the objective panel
  glm::vec3 spawn{0.0f};    // the player's centre, standing
  float spawnYaw = 0.0f;    // degrees; 0 faces +z
  std::optional<glm::vec3> marker;
  game::MarkerRole markerRole = game::MarkerRole::ShowsTheWay;

  // The floats nearest to these decimals (the shots were cut to whole frames), not thirds.
  float openingShotSeconds = 5.0f;
  Shot shot;
  std::function<std::shared_ptr<const engine::Sprite>()> hintPicture;  // empty: no hint
  bool asksForRating = false;

  game::GrabRole grab = game::GrabRole::None;
  bool lastItemWins = false;
  ErrandBuilder errand;  // empty: the level has no things of its own
};

// The player's centre stands this high over the floor (its capsule is 1.7 m tall).
inline constexpr float kStand = 1.0f;

// One per level, in level order.
LevelPlan Level0();
LevelPlan Level1();
LevelPlan Level2();
LevelPlan Level3();
LevelPlan Level4();
LevelPlan Level5();
LevelPlan Level6();
LevelPlan Level7();
LevelPlan Level8();
LevelPlan Level9();
LevelPlan Level10();
LevelPlan Level11();

// Element n is level n.
const std::vector<LevelPlan>& LevelPlans();
int LevelCount();

// The objects the level entries point at, under a root "LevelPoints": "PlayerPos0".."PlayerPos11"
// and "MarkerPos<n>" for the levels with a marker. The pickable items and the errands' holders
// are added by BuildErrands.
std::vector<game::LevelSetting> BuildLevelSettings(engine::Scene& scene);

// Each level's errand under "Errands/Level<n>", inactive, named in its entry as Chores.
void BuildErrands(ErrandSite site, std::vector<game::LevelSetting>& entries);

std::vector<std::string> ObjectiveDescriptions();

// The hint pictures in hint-number order: the pictures of the levels that have one.
std::vector<std::shared_ptr<const engine::Sprite>> HintPictures();

}  // namespace content::gameplay
