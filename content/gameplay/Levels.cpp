#include "content/gameplay/Levels.h"

#include "content/gameplay/FarmLayout.h"

namespace content::gameplay {
namespace {

namespace at = layout;

// The player's centre stands this high over the floor (its capsule is 1.7 m tall).
constexpr float kStand = 1.0f;
const glm::vec3 kHouse = at::kFarmhouse;

}  // namespace

const std::array<LevelPlan, game::kLevelCount>& LevelPlans() {
  static const std::array<LevelPlan, game::kLevelCount> plans = {{
      {60, "Walk out to the marker in the yard.",
       "Good morning! A new day on the farm begins. Walk out to the glowing marker in the front "
       "yard.",
       kHouse + glm::vec3(-3.6f, kStand, 1.2f), 180.0f, glm::vec3(-2.5f, kStand, 9.0f)},
      {120,
       "Take the broom and sweep the yard.",
       "The wind blew dirt all over the yard last night. Take the broom and sweep every patch "
       "away.",
       {-2.5f, kStand, 13.0f},
       180.0f,
       std::nullopt},
      {90, "Wake the children up.",
       "The children are still fast asleep. Go to their room and wake them up for breakfast.",
       kHouse + glm::vec3(-3.0f, kStand, 0.0f), 90.0f, kHouse + glm::vec3(4.25f, kStand, 0.8f)},
      {150,
       "Feed the chickens.",
       "The hens are hungry. Fill the shovel with food and drop it into each of the chickens' "
       "buckets.",
       {14.0f, kStand, 8.0f},
       90.0f,
       std::nullopt},
      {120, "Wash and dry your hands, then fry an egg.",
       "Breakfast time! Wash your hands at the sink, dry them on the towel and fry an egg in the "
       "pan.",
       kHouse + glm::vec3(-2.5f, kStand, -3.0f), 0.0f, std::nullopt},
      {120,
       "Take the spanner and mend the pipe.",
       "The water pipe by the field has burst. Take the spanner and mend it so the sprinklers run "
       "again.",
       {8.0f, kStand, -11.0f},
       180.0f,
       std::nullopt},
      {150,
       "Take the basket and collect the eggs.",
       "The hens have laid their eggs. Take the basket and collect every egg in the coop.",
       {15.0f, kStand, 6.0f},
       90.0f,
       std::nullopt},
      {120,
       "Take the bucket and milk the cow.",
       "Daisy the cow is waiting in the barn. Take the bucket and milk her.",
       {-17.0f, kStand, 2.0f},
       -90.0f,
       std::nullopt},
      {240,
       "Take the cutter and cut the crops.",
       "The crops are ripe. Take the crop cutter and cut every plant in the field.",
       {8.0f, kStand, -11.0f},
       180.0f,
       std::nullopt},
      {180,
       "Clear the weeds with the farm vehicle.",
       "Weeds have taken over the ground by the pond. Drive the farm vehicle over them to clear "
       "them all.",
       {-12.0f, kStand, -8.0f},
       200.0f,
       std::nullopt},
      {120,
       "Find the cow and whistle her home.",
       "The cow ran off to the far pasture. Find her and whistle her home.",
       {28.0f, kStand, -6.0f},
       160.0f,
       std::nullopt},
      {120,
       "Stop the wolf with a stick.",
       "A wolf is creeping out of the woods! Throw a stick to chase it away.",
       {30.0f, kStand, -8.0f},
       160.0f,
       std::nullopt},
  }};
  return plans;
}

std::vector<game::LevelSetting> BuildLevelSettings(engine::Scene& scene) {
  engine::GameObject& points = scene.Create("LevelPoints");
  std::vector<game::LevelSetting> levels;
  int n = 0;
  for (const LevelPlan& plan : LevelPlans()) {
    game::LevelSetting level;
    level.LevelTime = static_cast<float>(plan.timeSeconds);
    level.Objective = plan.objective;
    engine::GameObject& spawn = scene.Create("PlayerPos" + std::to_string(n), &points);
    spawn.transform().localPosition = plan.spawn;
    spawn.transform().setLocalEulerAngles({0.0f, plan.spawnYaw, 0.0f});
    level.PlayerPos = &spawn;
    if (plan.marker) {
      engine::GameObject& marker = scene.Create("MarkerPos" + std::to_string(n), &points);
      marker.transform().localPosition = *plan.marker;
      level.MarkerPos = &marker;
    }
    levels.push_back(std::move(level));
    ++n;
  }
  return levels;
}

std::vector<std::string> ObjectiveDescriptions() {
  std::vector<std::string> texts;
  for (const LevelPlan& plan : LevelPlans()) texts.push_back(plan.description);
  return texts;
}

}  // namespace content::gameplay
