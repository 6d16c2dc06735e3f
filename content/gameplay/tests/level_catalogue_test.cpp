#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "GamePlayRun.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/ObjectiveHandler.h"

namespace {

using content::gameplay::LevelPlans;

TEST(GamePlayLevels, TwelveEntriesWithWholeTimesAndMarkersOnlyWhereTheMarkerHasARole) {
  GamePlayRun run(0);
  game::GamePlayHandler& director =
      *run.Find("GamePlayHandler").GetComponent<game::GamePlayHandler>();
  ASSERT_EQ(director.GameLevel.size(), 12u);
  std::set<std::string> objectives;
  for (size_t n = 0; n < director.GameLevel.size(); ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const game::LevelSetting& level = director.GameLevel[n];
    // The countdown only ends on exactly zero from a whole number of seconds.
    EXPECT_GT(level.LevelTime, 10.0f);
    EXPECT_EQ(level.LevelTime, std::floor(level.LevelTime));
    EXPECT_TRUE(level.PlayerPos);
    EXPECT_EQ(static_cast<bool>(level.MarkerPos), n == 0 || n == 2);
    if (!level.PickAble.empty()) {
      EXPECT_TRUE(level.Chores) << "items outside an errand's holder";
    }
    EXPECT_TRUE(objectives.insert(level.Objective).second) << "objective repeated";
  }
  EXPECT_EQ(director.CutCams.size(), 12u);
}

// Every description is typed out, and OK shown, while the level's opening shot still runs, so the
// player can read it all before the level starts by itself.
TEST(GamePlayLevels, EachDescriptionIsTypedOutBeforeItsOpeningShotEnds) {
  GamePlayRun run(0);
  auto* typewriter = run.Find("ObjectivePanel").GetComponent<game::ObjectiveHandler>();
  ASSERT_NE(typewriter, nullptr);
  ASSERT_EQ(typewriter->ObjectiveDescriptions.size(), 12u);
  const double panelOpening = 0.25;
  // A wait ends on a frame, so each letter takes a whole number of 1/60 s frames.
  const double frame = 1.0 / 60.0;
  const double perLetter = std::ceil(typewriter->letterPause / frame - 1e-6) * frame;
  for (size_t n = 0; n < 12; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const std::string& text = typewriter->ObjectiveDescriptions[n];
    EXPECT_FALSE(text.empty());
    const double typing = panelOpening + perLetter * static_cast<double>(text.size() + 1);
    EXPECT_LT(typing, LevelPlans()[n].openingShotSeconds) << text;
  }
}

// A spawn point or a marker inside a wall, a bed or a tree would trap the player. Each is tested
// against the bounds of every solid collider in the scene (the ground excepted) with the player's
// capsule: 0.35 m around its centre, 0.85 m up and down.
TEST(GamePlayLevels, SpawnPointsAndMarkersAreClearOfEverythingSolidAndInsideTheFence) {
  GamePlayRun run(0);
  game::GamePlayHandler& director =
      *run.Find("GamePlayHandler").GetComponent<game::GamePlayHandler>();
  std::vector<engine::Collider*> solids;
  for (engine::Collider* c : run.runtime().FindObjectsOfType<engine::Collider>(true))
    if (!c->isTrigger && c->gameObject().name != "Ground" && c->gameObject().name != "Player")
      solids.push_back(c);
  ASSERT_GT(solids.size(), 50u);

  auto checkClear = [&](const glm::vec3& centre, const std::string& what) {
    const glm::vec3 reach{0.35f, 0.85f, 0.35f};
    const float fence = content::gameplay::layout::kFenceHalfSize - 1.0f;
    EXPECT_LT(std::abs(centre.x), fence) << what;
    EXPECT_LT(std::abs(centre.z), fence) << what;
    EXPECT_GE(centre.y - reach.y, 0.0f) << what << " is under the ground";
    for (engine::Collider* solid : solids) {
      glm::vec3 min, max;
      solid->worldBounds(min, max);
      const bool overlaps = glm::all(glm::lessThan(centre - reach, max)) &&
                            glm::all(glm::greaterThan(centre + reach, min));
      EXPECT_FALSE(overlaps) << what << " overlaps " << solid->gameObject().name << " under "
                             << (solid->gameObject().parent() ? solid->gameObject().parent()->name
                                                              : "");
    }
  };
  for (size_t n = 0; n < director.GameLevel.size(); ++n) {
    const game::LevelSetting& level = director.GameLevel[n];
    checkClear(level.PlayerPos->transform().position(), "spawn of level " + std::to_string(n));
    if (level.MarkerPos)
      checkClear(level.MarkerPos->transform().position(), "marker of level " + std::to_string(n));
  }
}

// The errands' places all lie on one walkable surface: from every spawn point the player can walk
// out to the yard and on into the children's room, the barn, the chicken run, the field and the
// pasture (doorways wide enough, no gap closed by a fence or a bed).
TEST(GamePlayLevels, EveryPlaceOfTheFarmCanBeWalkedToFromEverySpawnPoint) {
  namespace at = content::gameplay::layout;
  GamePlayRun run(0);
  auto& navigation = run.runtime().service<engine::Navigation>();
  ASSERT_NE(navigation.mesh(), nullptr) << navigation.lastError();
  const std::vector<std::pair<const char*, glm::vec3>> places = {
      {"the yard", {-2.5f, 0.0f, 9.0f}},
      {"the children's room", at::kFarmhouse + glm::vec3(4.25f, 0.0f, 0.8f)},
      {"the kitchen", at::kKitchenTable + glm::vec3(1.5f, 0.0f, 0.0f)},
      {"the barn", at::kBarn + glm::vec3(2.0f, 0.0f, 0.0f)},
      {"the chicken run", at::kCoop + glm::vec3(-1.5f, 0.0f, -1.5f)},
      {"the field", at::kField},
      {"the pasture", at::kPasture},
  };
  for (int n = 0; n < 12; ++n) {
    const glm::vec3 spawn = run.Find("PlayerPos" + std::to_string(n)).transform().position();
    for (const auto& [name, place] : places) {
      auto path = navigation.FindPath(spawn, place);
      ASSERT_TRUE(path) << path.error();
      EXPECT_TRUE(path->complete) << "level " << n << " cannot walk to " << name;
    }
  }
}

class EveryLevel : public ::testing::TestWithParam<int> {};

// Started by the OK button, the level puts the player on its spawn point, where it stays
// standing: it neither falls through the floor nor gets pushed out of something.
TEST_P(EveryLevel, ThePlayerStandsStillOnItsSpawnPointAfterTheStart) {
  const int level = GetParam();
  GamePlayRun run(level);
  engine::GameObject& ok = run.Find("ObjectivePanel/OkButton");
  ASSERT_TRUE(run.Until([&] { return ok.activeInHierarchy(); }, 8.0));
  run.Click("ObjectivePanel/OkButton");
  run.Seconds(1.5);
  const glm::vec3 spawn = run.Find("PlayerPos" + std::to_string(level)).transform().position();
  engine::GameObject& player = run.Find("Player");
  ASSERT_TRUE(player.activeInHierarchy());
  const glm::vec3 at = player.transform().position();
  EXPECT_NEAR(at.x, spawn.x, 0.05f);
  EXPECT_NEAR(at.z, spawn.z, 0.05f);
  EXPECT_NEAR(at.y, 0.85f + 0.03f, 0.12f) << "the player's centre should settle over the floor";
}

INSTANTIATE_TEST_SUITE_P(GamePlayLevels, EveryLevel, ::testing::Range(0, 12));

}  // namespace
