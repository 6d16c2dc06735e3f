/*
 * Drives the main menu by calling its button methods directly and checks what they change: the
 * record, the sound manager, the log, the panels and the active scene. Each test prepares the
 * record or the services first and then opens the menu, since the first frame already acts on
 * them. Panel tests step the clock to moments just before and after a motion should end.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/services/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/core/OpenAddress.h"
#include "game/frontend/MainMenuHandler.h"
#include "tests/game/frontend/FrontEndRun.h"

namespace {

using game::MainMenuHandler;

class MainMenuTest : public FrontEndRun {
 protected:
  // The menu of a player with a name, after its first frame.
  MainMenuHandler& OpenMenu() {
    // Without a name the first frame would open the name panel over the menu.
    record().PlayerName = "Ann";
    rt.LoadSceneNow("MainMenu");
    rt.RunFrame();
    return *MainMenuHandler::instance;
  }
  // The picture is compared by address with the menu's own sprites, so an equal-looking copy would
  // not match.
  const engine::Sprite* MusicPicture(MainMenuHandler& menu) {
    return menu.MusicButton->GetComponent<engine::Image>()->activeSprite().get();
  }
};

TEST_F(MainMenuTest, TheFirstFrameClearsTheReturnFromALevelOnceAndShowsCoinsAndName) {
  record().Coins = 730;
  manager().FromGamePlay = true;
  MainMenuHandler& menu = OpenMenu();
  EXPECT_FALSE(manager().FromGamePlay);
  EXPECT_EQ(menu.MenuCoinText->text, "730");
  EXPECT_EQ(menu.NameText->text, "Ann");
  EXPECT_FALSE(menu.EnterUrNamePanel->activeSelf()) << "a player with a name is not asked";
}

TEST_F(MainMenuTest, TheMusicSwitchFlipsThePictureTheSoundManagerAndLogs) {
  MainMenuHandler& menu = OpenMenu();
  menu.MusicEnable();
  EXPECT_EQ(MusicPicture(menu), menu.MusicButtonDisable.get());
  EXPECT_FALSE(game::SoundManager::Instance()->MusicEnabled());
  menu.MusicEnable();
  EXPECT_EQ(MusicPicture(menu), menu.MusicButtonEnable.get());
  EXPECT_TRUE(game::SoundManager::Instance()->MusicEnabled());
  // The whole log is compared, so opening the menu must not add a captured line of its own.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Music StatusFalse", "Music StatusTrue"}));
}

// The menu's own switch states start again at each load; the sound manager's do not.
TEST_F(MainMenuTest, AfterALevelTheMenuStartsWithMusicOnInItsOwnStateWhileTheMusicStaysOff) {
  MainMenuHandler& first = OpenMenu();
  first.MusicEnable();
  rt.LoadSceneNow("MainMenu");
  rt.RunFrame();
  MainMenuHandler& again = *MainMenuHandler::instance;
  EXPECT_NE(&again, &first);
  EXPECT_TRUE(again.musicStatus);
  EXPECT_FALSE(game::SoundManager::Instance()->MusicEnabled());
  // The new menu holds true, so this press turns it to false and passes false on to a sound
  // manager that is already off. The first press after a reload therefore changes nothing that can
  // be heard.
  again.MusicEnable();
  EXPECT_FALSE(game::SoundManager::Instance()->MusicEnabled());
  EXPECT_EQ(log.lines().back(), "Music StatusFalse");
}

TEST_F(MainMenuTest, ASwitchWithoutPicturesOnlyFlipsTheMenusState) {
  MainMenuHandler& menu = OpenMenu();
  // The pictures are taken away after the first frame, so only the press itself meets the missing
  // sprites.
  menu.EffectButtonEnable = nullptr;
  menu.EffectButtonDisable = nullptr;
  menu.EffectsEnable();
  EXPECT_FALSE(menu.effectStatus);
  EXPECT_TRUE(game::SoundManager::Instance()->EffectsEnabled());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(MainMenuTest, TheExitPanelClosesSilentlyInnerPartsFirst) {
  MainMenuHandler& menu = OpenMenu();
  menu.OpenExitPannel();
  ASSERT_TRUE(RunUntil([&] { return Find("ExitPanel/OnExitBtn").activeSelf(); }, 1.0));
  EXPECT_EQ(ScaleOf("ExitPanel/Body"), 1.0f);
  const size_t mark = SoundMark();
  menu.CloseExitPanel();
  // No frame has run since the call, so these parts must be switched off inside CloseExitPanel
  // itself.
  for (const char* part : {"ExitText", "OnExitBtn", "CloseExitPanel"})
    EXPECT_FALSE(Find(std::string("ExitPanel/") + part).activeSelf()) << part;
  EXPECT_TRUE(menu.ExitPanel->activeSelf()) << "the box shrinks first";
  // The two waits bracket the end of the shrinking: the panel is still on after 0.55 s and off by
  // about 0.65 s.
  RunRealSeconds(0.55);
  EXPECT_TRUE(menu.ExitPanel->activeSelf());
  RunRealSeconds(0.1);
  EXPECT_FALSE(menu.ExitPanel->activeSelf());
  EXPECT_TRUE(EffectsSince(mark).empty()) << "no click";
}

TEST_F(MainMenuTest, TheMenuPanelsFollowTheGamesTimeScale) {
  MainMenuHandler& menu = OpenMenu();
  engine::Time::setTimeScale(0.5f);
  menu.OpenSettings();
  // At half speed 0.7 real seconds are 0.35 s of game time, short of 0.6; the next wait brings it
  // to 1.3 real seconds, or 0.65 s.
  RunRealSeconds(0.7);
  EXPECT_FALSE(Find("SettingPanel/CloseSetting").activeSelf()) << "0.6 s of game time take 1.2 s";
  RunRealSeconds(0.6);
  EXPECT_TRUE(Find("SettingPanel/CloseSetting").activeSelf());
  engine::Time::setTimeScale(1.0f);
}

TEST_F(MainMenuTest, BackClosesTheTopPanelFirstThenOffersTheExit) {
  MainMenuHandler& menu = OpenMenu();
  menu.OpenSettings();
  // The opening needs 0.6 s, so Back meets a panel that is fully open.
  RunRealSeconds(0.7);
  menu.Back();
  RunRealSeconds(0.7);
  EXPECT_FALSE(menu.SettingPanel->activeSelf());
  EXPECT_FALSE(menu.ExitPanel->activeSelf());
  // With no panel left on top, the exit panel is switched on within the call, before another
  // frame.
  menu.Back();
  EXPECT_TRUE(menu.ExitPanel->activeSelf());
}

TEST_F(MainMenuTest, TheLinksOpenTheirAddressesOrNothingWhenNoneIsSet) {
  // The address is set before the menu opens, so that RateUsAndriod holds it after the first
  // frame.
  rt.service<game::WebAddresses>().storePage = "https://example.org/farmday";
  MainMenuHandler& menu = OpenMenu();
  EXPECT_EQ(menu.RateUsAndriod, "https://example.org/farmday");
  menu.RateUsBtn();
  menu.PrivacyBtnClick();
  // One entry after two presses shows that the privacy button opened nothing and only logged.
  EXPECT_EQ(rt.service<engine::Application>().opened(),
            (std::vector<std::string>{"https://example.org/farmday"}));
  EXPECT_EQ(log.lines().back(), "No privacy policy address is set; nothing to open");
}

TEST_F(MainMenuTest, PlayLeavesForLevelSelectionWithItsClick) {
  MainMenuHandler& menu = OpenMenu();
  const size_t mark = SoundMark();
  menu.OnPlay();
  EXPECT_EQ(EffectsSince(mark), (std::vector<std::string>{"PlayButtonClick"}));
  rt.RunFrame();
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "LevelSelection");
}

}  // namespace
