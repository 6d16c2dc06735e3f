// The level entries as the scene fills them, the errands' holders, and the panels whose parts the
// game reaches by child index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePlayRun.h"
#include "game/level/GamePlayHandler.h"
#include "tests/game/level/LevelFacts.h"

namespace {

using Names = std::vector<std::string>;

// Both lookups are dereferenced unchecked, so a scene without this object or component cannot be
// tested here. The reference points into the run's scene, so use it only while that run lives.
game::GamePlayHandler& Director(GamePlayRun& run) {
  return *run.Find("GamePlayHandler").GetComponent<game::GamePlayHandler>();
}

TEST(GamePlayLevelRecord, EachEntryCarriesItsLevelsOpeningHintRatingMarkerAndTool) {
  GamePlayRun run(0);
  const std::vector<game::LevelSetting>& levels = Director(run).GameLevel;
  // This has to stop the test rather than just report, because the loop below indexes the scene's
  // list and the facts table with the same n.
  ASSERT_EQ(levels.size(), static_cast<size_t>(level_facts::kLevels));
  for (int n = 0; n < level_facts::kLevels; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    const level_facts::Facts& facts = level_facts::kFacts[static_cast<size_t>(n)];
    const game::LevelSetting& level = levels[static_cast<size_t>(n)];
    EXPECT_EQ(level.OpeningShotSeconds, facts.openingShot);
    EXPECT_EQ(level.HintNumber, facts.hint);
    EXPECT_EQ(level.AsksForRating, facts.asksForRating);
    EXPECT_EQ(level.Marker, facts.marker);
    EXPECT_EQ(level.Grab, facts.grab);
    EXPECT_EQ(level.LastItemWins, facts.lastItemWins);
  }
}

// Everything an errand needs lives under its level's holder, so only that level's zones can count,
// win or fail anything.
class OneLevelsErrand : public ::testing::TestWithParam<int> {};

TEST_P(OneLevelsErrand, IsTheOnlyHolderSwitchedOnAndHoldsTheLevelsItems) {
  const int level = GetParam();
  GamePlayRun run(level);
  // Lets the scene run two frames before the holders' switches are read.
  run.Frames(2);
  const std::vector<game::LevelSetting>& levels = Director(run).GameLevel;
  for (size_t n = 0; n < levels.size(); ++n) {
    SCOPED_TRACE("holder of level " + std::to_string(n));
    const game::LevelSetting& entry = levels[n];
    // An entry may have no holder, but then it must list no items either. Skipping it here also
    // keeps the checks below from following a null holder.
    if (!entry.Chores) {
      EXPECT_TRUE(entry.PickAble.empty()) << "items outside a holder";
      continue;
    }
    EXPECT_EQ(entry.Chores->name, "Level" + std::to_string(n));
    // With level 3 running, the entry at n = 3 must be on and every other holder off. activeSelf
    // reads the holder's own switch, so a hidden parent cannot make this pass.
    EXPECT_EQ(entry.Chores->activeSelf(), static_cast<int>(n) == level);
    for (const auto& item : entry.PickAble) {
      ASSERT_TRUE(item);
      bool under = false;
      // The climb starts at the item's parent and goes on to the root, and `under` stays true once
      // the holder has been met. An item may therefore sit any number of objects deep below its
      // holder.
      for (engine::GameObject* up = item->parent(); up; up = up->parent())
        under = under || up == entry.Chores.get();
      EXPECT_TRUE(under) << item->name << " stands outside its level's holder";
      // This depends on the item's own switch as well as those above it, so an item switched off
      // inside the running level's holder fails too.
      EXPECT_EQ(item->activeInHierarchy(), static_cast<int>(n) == level) << item->name;
    }
  }
}

// Range leaves out its end, so the levels run are 0 to 11. A thirteenth level needs a larger end
// here.
INSTANTIATE_TEST_SUITE_P(GamePlayLevelRecord, OneLevelsErrand, ::testing::Range(0, 12));

Names ChildNames(engine::GameObject& parent) {
  Names names;
  for (const auto& child : parent.children()) names.push_back(child->name);
  return names;
}

// The panels' code reaches these parts by their index under the panel's body; a reordered panel
// must fail here rather than in a player's hands.
TEST(GamePlayPanels, EachPanelsBodyKeepsItsPartsInTheOrderTheCodeCountsThem) {
  GamePlayRun run(0);
  const std::vector<std::pair<std::string, Names>> panels = {
      {"ObjectivePanel", {"ObjectiveText", "OkButton"}},
      {"PausePanel", {"Frame", "ClosePausePanel", "Restart", "MainMenu"}},
      {"WinPanel", {"nextlvl", "Restart", "MainMenu", "Stars"}},
      {"FailedPanel", {"Restart", "MainMenu", "Badge"}},
      {"ContinuePanel", {"WatchVideo", "CancelWatchVideo"}},
      {"HintPanel", {"HintImages", "CoinsBtn", "WatchideoBtn", "BackBtn"}},
      {"RateUsPanel", {"stars", "RateusNowBtn", "MaybLAterBtn", "BackBtn"}},
  };
  for (const auto& [panel, parts] : panels) {
    engine::GameObject& root = run.Find(panel);
    ASSERT_GE(root.children().size(), 1u) << panel;
    engine::GameObject& body = *root.child(0);
    EXPECT_EQ(body.name, "Body") << panel;
    const Names names = ChildNames(body);
    // The slice below takes parts.size() names from the front, so a shorter body must stop the
    // test first. Extra children at the end are allowed: ObjectivePanel lists two parts, and a
    // third child after them would still pass.
    ASSERT_GE(names.size(), parts.size()) << panel;
    EXPECT_EQ(Names(names.begin(), names.begin() + static_cast<long>(parts.size())), parts)
        << panel;
  }
}

}  // namespace
