/*
 * Follows the panel that asks for a player's name from its opening on a first start to its closing
 * by a typed, unchecked or restored name. FirstStart leaves the record without a name, and the
 * tests then step real time to points between the panel's motions to check their order. The
 * record, the name shown in the menu and the click sounds are checked right after the call that
 * changes them.
 */
#include <gtest/gtest.h>

#include "engine/services/Settings.h"
#include "engine/ui/InputField.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/frontend/NamePanelHandler.h"
#include "game/online/PlayFabManager.h"
#include "tests/game/frontend/FrontEndRun.h"

namespace {

class NamePanelTest : public FrontEndRun {
 protected:
  // A first start: no name, so the menu's first frame opens the panel.
  void FirstStart() {
    rt.LoadSceneNow("MainMenu");
    rt.RunFrame();
  }
  game::NamePanelHandler& names() {
    return *Find("EnterUrNamePanel").GetComponent<game::NamePanelHandler>();
  }
  void TypeName(const std::string& name) {
    auto* field = Find("NameInput").GetComponent<engine::InputField>();
    // This only fills the field; the record keeps its old name until a submit method is called.
    field->setText(name);
  }
};

// All of the panel's motion is in real time: it opens even while the game stands nearly still.
TEST_F(NamePanelTest, OpensBoxThenYesThenNoInRealTimeWithOneClick) {
  // The waits below add up to 1.13 real seconds, about 0.00001 s of game time, so a motion tied to
  // game time would hardly have begun.
  engine::Time::setTimeScale(0.00001f);
  // The mark is taken before the start because the opening itself makes the click.
  const size_t mark = SoundMark();
  FirstStart();
  EXPECT_TRUE(Find("EnterUrNamePanel").activeSelf());
  EXPECT_EQ(EffectsSince(mark), (std::vector<std::string>{"GenericButtonClip"}));
  // Counted from the opening, the checks fall at 0.58, 0.63, 0.88 and 1.13 s: the box is full at
  // the second, Yes at the third and No at the last.
  RunRealSeconds(0.58);
  EXPECT_EQ(ScaleOf("YesButton"), 0.0f) << "the box grows first";
  RunRealSeconds(0.05);
  EXPECT_EQ(ScaleOf("EnterUrNamePanel/Body"), 1.0f);
  RunRealSeconds(0.25);
  EXPECT_EQ(ScaleOf("YesButton"), 1.0f);
  EXPECT_LT(ScaleOf("NoButton"), 1.0f);
  RunRealSeconds(0.25);
  EXPECT_EQ(ScaleOf("NoButton"), 1.0f);
  engine::Time::setTimeScale(1.0f);
}

TEST_F(NamePanelTest, YesWithANameClosesInOrderWithFourClicksAndStoresTheName) {
  FirstStart();
  // The opening is over after 1.13 s, so no growing button disturbs the closing.
  RunRealSeconds(1.2);
  TypeName("Bo");
  const size_t mark = SoundMark();
  names().SetNamePannel();
  // All four clicks sound within the call, before any part has moved.
  EXPECT_EQ(EffectsSince(mark), std::vector<std::string>(4, "GenericButtonClip"));
  EXPECT_EQ(record().PlayerName, "Bo");
  EXPECT_TRUE(record().SetPlayerName);
  EXPECT_EQ(game::MainMenuHandler::instance->NameText->text, "Bo");
  // The checks fall at 0.27, 0.52 and 1.17 s after the call, one for each stage of the closing.
  RunRealSeconds(0.27);
  EXPECT_EQ(ScaleOf("NoButton"), 0.0f);
  EXPECT_GT(ScaleOf("YesButton"), 0.0f) << "the No button goes first";
  RunRealSeconds(0.25);
  EXPECT_EQ(ScaleOf("YesButton"), 0.0f);
  EXPECT_TRUE(Find("EnterUrNamePanel").activeSelf()) << "then the box";
  RunRealSeconds(0.65);
  EXPECT_FALSE(Find("EnterUrNamePanel").activeSelf());
  EXPECT_NE(rt.service<engine::Settings>().store().GetString("GameData").find("\"Bo\""),
            std::string::npos)
      << "the record is saved";
}

TEST_F(NamePanelTest, YesWithAnEmptyFieldOnlyShakes) {
  FirstStart();
  RunRealSeconds(1.2);
  const auto before = record().PlayerName;
  names().SetNamePannel();
  // The first check lands inside the shake, where the scale is off 1; by 1.1 s it must have
  // returned to exactly 1.
  RunRealSeconds(0.3);
  EXPECT_NE(ScaleOf("YesButton"), 1.0f);
  RunRealSeconds(0.8);
  EXPECT_EQ(ScaleOf("YesButton"), 1.0f);
  EXPECT_EQ(record().PlayerName, before);
  EXPECT_FALSE(record().SetPlayerName);
  EXPECT_TRUE(Find("EnterUrNamePanel").activeSelf());
}

// The menu's okButton takes the field as it is, an empty text included.
TEST_F(NamePanelTest, OkButtonSubmitsTheFieldUnchecked) {
  FirstStart();
  RunRealSeconds(1.2);
  game::MainMenuHandler::instance->okButton();
  EXPECT_EQ(record().PlayerName, "");
  EXPECT_TRUE(record().SetPlayerName);
}

// A saved name restored while the panel is open applies it and closes the panel the same way.
TEST_F(NamePanelTest, ARestoredNameWhileThePanelIsOpenClosesIt) {
  FirstStart();
  // The box takes about 0.6 s to grow, so the restored name arrives halfway through the opening.
  RunRealSeconds(0.3);
  game::PlayFabManager::Instance->UpdateDataLocally(R"({"PlayerName":"Zed","SetPlayerName":true})",
                                                    "GameData");
  EXPECT_EQ(game::MainMenuHandler::instance->NameText->text, "Zed");
  EXPECT_TRUE(record().SetPlayerName);
  EXPECT_TRUE(RunUntil([&] { return !Find("EnterUrNamePanel").activeSelf(); }, 3.0));
}

}  // namespace
