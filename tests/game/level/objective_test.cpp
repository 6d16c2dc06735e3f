/*
 * Tests the typewriter on the objective panel: its pace and clicks, the touch that completes the
 * text at once, and the OK button that starts the level. Typing begins only when the panel has
 * finished growing, so most tests call TypingStart first and measure from there. Clicks are
 * counted from the sound effects played, which shows whether typing is still going on after the
 * text looks complete.
 */
#include <algorithm>

#include "LevelScene.h"
#include "engine/core/Time.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Typing {
  std::string description;
  size_t clicks;  // one per UTF-16 unit
};

class ObjectiveTest : public LevelScene {
 protected:
  // Runs until the panel has grown in, which hands the description to the typewriter; returns
  // the game time at which typing began.
  double TypingStart() {
    RunUntilOpen(objectivePanel);
    return gameNow();
  }
  size_t Clicks() const {
    auto played = EffectsPlayed();
    return static_cast<size_t>(std::count(played.begin(), played.end(), "typewritterEfect"));
  }
};

class TypewriterTest : public ObjectiveTest, public ::testing::WithParamInterface<Typing> {};

TEST_P(TypewriterTest, ClicksOncePerCharacterAndShowsOkAfterEveryPause) {
  const Typing typing = GetParam();
  // A pause of a whole number of frames, so that each one lasts exactly letterPause.
  Build(AtLevel(1).LetterPause(0.25f).Descriptions({typing.description}));
  const double start = TypingStart();
  engine::GameObject& ok = objectivePanel.child(1);
  // One pause follows each character, the last one included: 14 characters at 0.25 s put OK 3.5 s
  // after the start. An empty text makes it due at once.
  const double okDue = start + 0.25 * static_cast<double>(typing.clicks);

  // Stops two frames before the due time, and the wait below allows four, so OK may come up to two
  // frames either side of it.
  while (gameNow() < okDue - 2 * kFrame) {
    ASSERT_FALSE(ok.activeSelf()) << "OK came " << okDue - gameNow() << " s early";
    rt.RunFrame();
  }
  ASSERT_TRUE(RunUntil([&] { return ok.activeSelf(); }, 4 * kFrame)) << "OK came late";
  EXPECT_EQ(Clicks(), typing.clicks);
  EXPECT_EQ(objective->_text->text, typing.description);
  RunRealSeconds(1.0);
  EXPECT_EQ(Clicks(), typing.clicks) << "no click after the text is complete";
}

// Clicks follow UTF-16 units, not bytes: "Café" is five bytes but four clicks, and "Egg " plus the
// hen is 4 + 2 = 6.
INSTANTIATE_TEST_SUITE_P(Descriptions, TypewriterTest,
                         ::testing::Values(Typing{"Sweep the yard", 14}, Typing{"", 0},
                                           Typing{"Café", 4},
                                           // the hen is outside the basic plane: two units
                                           Typing{"Egg \xF0\x9F\x90\x94", 6}));

TEST_F(ObjectiveTest, TheTextGrowsOneCharacterAtATime) {
  Build(AtLevel(1).LetterPause(0.1f).Descriptions({"Milk"}));
  TypingStart();
  // The first letter appears as typing begins; the pause comes after it, not before.
  EXPECT_EQ(objective->_text->text, "M");
  RunUntil([&] { return objective->_text->text.size() > 1; }, 1.0);
  EXPECT_EQ(objective->_text->text, "Mi");
  EXPECT_EQ(objectivePanel.child(0).GetComponent<engine::Text>(), objective->_text.get());
}

TEST_F(ObjectiveTest, HoldingThePointerShowsTheWholeTextAndOkAndStopsTheClicks) {
  Build(AtLevel(1).LetterPause(0.1f).Descriptions({"Collect the eggs"}));
  TypingStart();
  RunRealSeconds(0.2);
  const size_t clicksBefore = Clicks();
  // These bounds make sure that the touch lands in the middle of the 16 characters, with some
  // typed and some left.
  ASSERT_GT(clicksBefore, 0u);
  ASSERT_LT(clicksBefore, 16u);

  rt.input().pointerDown = true;
  rt.RunFrame();
  rt.input().pointerDown = false;
  EXPECT_EQ(objective->_text->text, "Collect the eggs");
  EXPECT_TRUE(objectivePanel.child(1).activeSelf());
  EXPECT_TRUE(objective->check);
  // Typing the whole text takes 16 x 0.1 = 1.6 s, so two seconds are enough for a typewriter left
  // running to click again.
  RunRealSeconds(2.0);
  EXPECT_EQ(Clicks(), clicksBefore);
  EXPECT_EQ(objective->_text->text, "Collect the eggs");
}

TEST_F(ObjectiveTest, ASecondTouchDoesNothing) {
  Build(AtLevel(1).LetterPause(0.1f).Descriptions({"Feed the hens"}));
  TypingStart();
  rt.input().pointerDown = true;
  rt.RunFrame();
  rt.input().pointerDown = false;
  // A frame with the pointer up separates the two touches, so the next one counts as new.
  rt.RunFrame();

  // Text and button are changed by hand so that a second touch, if it were handled, would visibly
  // put them back.
  objective->_text->text = "changed later";
  objectivePanel.child(1).SetActive(false);
  rt.input().pointerDown = true;
  RunRealSeconds(0.5);
  rt.input().pointerDown = false;
  EXPECT_EQ(objective->_text->text, "changed later");
  EXPECT_FALSE(objectivePanel.child(1).activeSelf());
}

// A finger already down when the panel opens counts; the opening then retypes the text and OK
// stays shown throughout.
TEST_F(ObjectiveTest, ATouchDuringTheScaleInIsUndoneByTheRetypeButOkStays) {
  Build(AtLevel(1).LetterPause(0.1f).Descriptions({"Wash"}));
  rt.input().pointerDown = true;
  // Three frames are far less than the panel needs to grow in, so this touch comes before typing
  // begins.
  RunRealSeconds(3 * kFrame);
  rt.input().pointerDown = false;
  EXPECT_EQ(objective->_text->text, "Wash");
  EXPECT_TRUE(objectivePanel.child(1).activeSelf());

  TypingStart();
  EXPECT_EQ(objective->_text->text, "W");
  EXPECT_TRUE(objectivePanel.child(1).activeSelf());
  RunRealSeconds(1.0);
  EXPECT_EQ(objective->_text->text, "Wash");
  // Four clicks for four letters: the early touch added none, and the retype clicked once per
  // letter.
  EXPECT_EQ(Clicks(), 4u);
}

TEST_F(ObjectiveTest, OkHidesThePanelAtOnceClicksAndStartsTheLevel) {
  Build(AtLevel(9));
  StartLevelByOk();
  EXPECT_FALSE(objectivePanel.root->activeSelf());
  EXPECT_TRUE(player->activeSelf());
  ASSERT_FALSE(EffectsPlayed().empty());
  EXPECT_EQ(EffectsPlayed().back(), "GenericButtonClip");
  RunRealSeconds(0.5);
  EXPECT_FALSE(objectivePanel.root->activeSelf());
  // Hiding the root does not stop the shrink, so the body ends at scale 0 although nobody sees it.
  EXPECT_EQ(objectivePanel.body->transform().localScale.x, 0.0f) << "the shrink ran on hidden";
}

}  // namespace
