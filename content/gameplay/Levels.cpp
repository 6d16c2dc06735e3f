/*
 * Turns the table of level plans into what the running game uses: level entries with their scene
 * objects, errands, objective texts and hint pictures. Everything walks the same table in the same
 * order, so a level's place in it is its number throughout. BuildLevelSettings has to run before
 * BuildErrands, which completes the entries it returned.
 */
#include "content/gameplay/Levels.h"

namespace content::gameplay {

// The table is built on the first call and kept until the program ends, so references to its plans
// stay valid.
const std::vector<LevelPlan>& LevelPlans() {
  static const std::vector<LevelPlan> plans = {Level0(), Level1(), Level2(),  Level3(),
                                               Level4(), Level5(), Level6(),  Level7(),
                                               Level8(), Level9(), Level10(), Level11()};
  return plans;
}

int LevelCount() {
  return static_cast<int>(LevelPlans().size());
}

std::vector<game::LevelSetting> BuildLevelSettings(engine::Scene& scene) {
  engine::GameObject& points = scene.Create("LevelPoints");
  std::vector<game::LevelSetting> levels;
  int32_t hints = 0;
  for (const LevelPlan& plan : LevelPlans()) {
    // Taken before the entry is added, so the first level gets 0.
    const std::string n = std::to_string(levels.size());
    game::LevelSetting level;
    level.LevelTime = static_cast<float>(plan.timeSeconds);
    level.Objective = plan.objective;
    engine::GameObject& spawn = scene.Create("PlayerPos" + n, &points);
    spawn.transform().localPosition = plan.spawn;
    spawn.transform().setLocalEulerAngles({0.0f, plan.spawnYaw, 0.0f});
    level.PlayerPos = &spawn;
    if (plan.marker) {
      engine::GameObject& marker = scene.Create("MarkerPos" + n, &points);
      marker.transform().localPosition = *plan.marker;
      level.MarkerPos = &marker;
    }
    level.Marker = plan.markerRole;
    level.OpeningShotSeconds = plan.openingShotSeconds;
    // Counts only levels with a picture, matching HintPictures: if levels 0 and 2 had one and
    // level 1 none, they would get 0 and 1, and level 1 would keep the default.
    if (plan.hintPicture) level.HintNumber = hints++;
    level.AsksForRating = plan.asksForRating;
    level.Grab = plan.grab;
    level.LastItemWins = plan.lastItemWins;
    levels.push_back(std::move(level));
  }
  return levels;
}

// Builders receive a pointer into `entries`, so the vector must not grow or be moved from element
// to element while that pointer is in use.
void BuildErrands(ErrandSite site, std::vector<game::LevelSetting>& entries) {
  engine::GameObject& errands = site.scene->Create("Errands");
  for (size_t n = 0; n < entries.size() && n < LevelPlans().size(); ++n) {
    const LevelPlan& plan = LevelPlans()[n];
    if (!plan.errand) continue;
    engine::GameObject& holder = site.scene->Create("Level" + std::to_string(n), &errands);
    // Off before anything is built under it: nothing of another level wakes up, counts or wins.
    holder.SetActive(false);
    site.holder = &holder;
    site.entry = &entries[n];
    plan.errand(site);
    // Set after the builder has run, so a builder can't rely on its entry's Chores; it has
    // `site.holder` for that.
    entries[n].Chores = &holder;
  }
}

// Levels with an empty description still add one, which keeps index and level number equal.
std::vector<std::string> ObjectiveDescriptions() {
  std::vector<std::string> texts;
  for (const LevelPlan& plan : LevelPlans()) texts.push_back(plan.description);
  return texts;
}

std::vector<std::shared_ptr<const engine::Sprite>> HintPictures() {
  std::vector<std::shared_ptr<const engine::Sprite>> pictures;
  for (const LevelPlan& plan : LevelPlans())
    if (plan.hintPicture) pictures.push_back(plan.hintPicture());
  return pictures;
}

}  // namespace content::gameplay
