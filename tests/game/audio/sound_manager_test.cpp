/*
 * Exercises SoundManager's music and effects channels through its switches, volumes and stored
 * on/off flag. Manager() makes the singleton on the first request and returns the same one after
 * later scene loads, so a test that needs a stored setting writes it before that call. Most tests
 * then compare the events since a mark with an exact, ordered list, which also shows that nothing
 * else was sent. The parameterised suites run stored texts and volumes through the same fixture.
 */
#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include "tests/game/audio/SoundFixture.h"
#include "tests/game/core/LogCapture.h"

namespace {

using game::SoundManager;

class SoundManagerTest : public SoundFixture {
 protected:
  // The first request makes the manager, as the main menu's first frame does.
  SoundManager& Manager() {
    // Loads the menu only when another scene is live, so asking again there does not reload it.
    if (rt.activeScene().name() != "Menu") rt.LoadSceneNow("Menu");
    SoundManager* manager = SoundManager::Instance();
    EXPECT_NE(manager, nullptr);
    return *manager;
  }

  // The lengths matter: waits of 4.5 or 5 s outlast the music, and a wait of 0.2 s outlasts the
  // click.
  engine::AudioClipPtr menuMusic = Clip("MainMenuClip", 4.0);
  engine::AudioClipPtr levelMusic = Clip("GamePlayClip", 4.0);
  engine::AudioClipPtr click = Clip("GenericButtonClip", 0.1);
  engine::AudioClipPtr grab = Clip("Grab", 0.3);
};

TEST_F(SoundManagerTest, FirstStartHasEverythingOnAndTheMenuMusicLoops) {
  SoundManager& sound = Manager();
  EXPECT_EQ(sound.gameObject().name, "(singleton) SoundManager");
  EXPECT_TRUE(sound.EnableSounds());
  EXPECT_TRUE(sound.MusicEnabled());
  EXPECT_TRUE(sound.EffectsEnabled());
  ASSERT_NE(sound.musicChannel(), nullptr);
  ASSERT_NE(sound.effectsChannel(), nullptr);
  EXPECT_EQ(sound.musicChannel()->channel, "music");
  EXPECT_EQ(sound.effectsChannel()->channel, "effects");
  EXPECT_EQ(&sound.musicChannel()->gameObject(), &sound.gameObject());

  const size_t mark = Mark();
  sound.PlayBackgroundMusic(menuMusic);
  EXPECT_EQ(OpsSince(mark), (Ops{"music play MainMenuClip"}));
  RunFor(5.0);  // longer than the clip
  EXPECT_TRUE(sound.musicChannel()->isPlaying());
  EXPECT_TRUE(sound.musicChannel()->loop());
}

struct StoredFlag {
  const char* text;
  bool flag;
};

class SoundManagerStoredFlag : public SoundManagerTest,
                               public testing::WithParamInterface<StoredFlag> {};

TEST_P(SoundManagerStoredFlag, IsReadAtCreation) {
  settings().SetString("sounds_settings_key", GetParam().text);
  SoundManager& sound = Manager();
  EXPECT_EQ(sound.EnableSounds(), GetParam().flag);
  // The channels are made and enabled whatever the flag says.
  EXPECT_TRUE(sound.musicChannel()->enabled());
  EXPECT_TRUE(sound.effectsChannel()->enabled());
}

// Case and surrounding spaces do not matter, and only the word false turns sounds off: "no" and
// "0" both leave them on.
INSTANTIATE_TEST_SUITE_P(Texts, SoundManagerStoredFlag,
                         testing::Values(StoredFlag{"True", true}, StoredFlag{"False", false},
                                         StoredFlag{"false", false}, StoredFlag{"TRUE", true},
                                         StoredFlag{" False ", false}, StoredFlag{"no", true},
                                         StoredFlag{"", true}, StoredFlag{"0", true}));

TEST_F(SoundManagerTest, StoredFalseSilencesEveryGatedRequest) {
  settings().SetString("sounds_settings_key", "False");
  SoundManager& sound = Manager();
  const size_t mark = Mark();
  sound.PlayEffect(click);
  sound.PlayBackgroundMusic(menuMusic);
  sound.StopBackgroundMusic(levelMusic);
  sound.PlayVocal(grab);
  rt.RunFrame();
  EXPECT_TRUE(OpsSince(mark).empty());
  EXPECT_FALSE(sound.musicChannel()->isPlaying());
  EXPECT_FALSE(sound.IsEffectsPlaying());
  // StopBackgroundMusic otherwise puts its clip on the channel, so a null clip shows that it
  // turned back before touching anything.
  EXPECT_EQ(sound.musicChannel()->clip, nullptr);
}

TEST_F(SoundManagerTest, StoredFalseStillLetsTheUngatedEffectPlayAndLoop) {
  settings().SetString("sounds_settings_key", "False");
  SoundManager& sound = Manager();
  const size_t mark = Mark();
  // The form with a loop argument is not held back by the stored flag, unlike PlayEffect with a
  // clip alone. It plays on the channel itself, so the event is a play and not a oneshot.
  sound.PlayEffect(grab, true);
  EXPECT_EQ(OpsSince(mark), (Ops{"effects play Grab"}));
  RunFor(1.0);  // three passes of the clip
  EXPECT_TRUE(sound.IsEffectsPlaying());
  // Null is not ignored here: it ends the looping Grab.
  sound.StopEffect(nullptr);
  EXPECT_FALSE(sound.IsEffectsPlaying());
}

TEST_F(SoundManagerTest, MusicSwitchedOffKeepsTheLevelMusicSilentUntilSwitchedOn) {
  SoundManager& sound = Manager();
  sound.PlayBackgroundMusic(menuMusic);
  size_t mark = Mark();
  sound.MusicEnabled(false);
  // Switching off disables the channel, so no separate stop is recorded.
  EXPECT_EQ(OpsSince(mark), (Ops{"music disable MainMenuClip"}));
  EXPECT_FALSE(sound.musicChannel()->isPlaying());

  mark = Mark();
  rt.LoadSceneNow("GamePlay");
  sound.PlayBackgroundMusic(levelMusic);
  RunFor(0.5);
  EXPECT_TRUE(OpsSince(mark).empty());
  EXPECT_FALSE(sound.musicChannel()->isPlaying());
  EXPECT_EQ(sound.musicChannel()->clip, levelMusic);  // set without sound

  rt.LoadSceneNow("Menu");
  // Requested while music is still off, so this is the clip that has to start when it comes on.
  sound.PlayBackgroundMusic(menuMusic);
  mark = Mark();
  sound.MusicEnabled(true);
  // The order counts: the channel is enabled first, then the clip set last is played.
  EXPECT_EQ(OpsSince(mark), (Ops{"music enable MainMenuClip", "music play MainMenuClip"}));
  EXPECT_TRUE(sound.musicChannel()->isPlaying());
  EXPECT_NEAR(sound.musicChannel()->time(), 0.0, 1e-9);  // from the beginning
  // Passes the end of the 4 s clip, so only a loop can still be playing.
  RunFor(4.5);
  EXPECT_TRUE(sound.musicChannel()->isPlaying());  // still looping
}

TEST_F(SoundManagerTest, EffectsSwitchedOffSilenceEffectsOnlyUntilSwitchedOn) {
  SoundManager& sound = Manager();
  sound.PlayBackgroundMusic(menuMusic);
  size_t mark = Mark();
  sound.EffectsEnabled(false);
  sound.PlayEffect(click);
  RunFor(0.2);
  // The clip name is empty because nothing had been set on this channel, and the click asked for
  // afterwards leaves no event.
  EXPECT_EQ(OpsSince(mark), (Ops{"effects disable "}));
  EXPECT_TRUE(sound.musicChannel()->isPlaying());
  EXPECT_FALSE(sound.EffectsEnabled());
  EXPECT_TRUE(sound.MusicEnabled());

  sound.EffectsEnabled(true);
  // Taken after the switch, which keeps the enable event out of the list.
  mark = Mark();
  sound.PlayEffect(click);
  EXPECT_EQ(OpsSince(mark), (Ops{"effects oneshot GenericButtonClip"}));
}

TEST_F(SoundManagerTest, MusicSwitchLeavesEffectsAlone) {
  SoundManager& sound = Manager();
  sound.MusicEnabled(false);
  const size_t mark = Mark();
  sound.PlayEffect(click);
  EXPECT_EQ(OpsSince(mark), (Ops{"effects oneshot GenericButtonClip"}));
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrameBothSound) {
  SoundManager& sound = Manager();
  const size_t mark = Mark();
  sound.PlayEffect(click);
  sound.PlayEffect(grab);
  rt.RunFrame();
  EXPECT_EQ(OpsSince(mark), (Ops{"effects oneshot GenericButtonClip", "effects oneshot Grab"}));
  // One-shots do not cut each other off. The shorter clip lasts 0.1 s, so both still sound after
  // one frame.
  EXPECT_EQ(audio().recorder().SoundingVoices().size(), 2u);
}

TEST_F(SoundManagerTest, EmptyClipsAreIgnored) {
  SoundManager& sound = Manager();
  const size_t mark = Mark();
  sound.PlayEffect(nullptr);
  sound.PlayBackgroundMusic(nullptr);
  sound.StopBackgroundMusic(nullptr);
  sound.PlayVocal(nullptr);
  EXPECT_TRUE(OpsSince(mark).empty());
}

// The stored value and the channel's volume are separate: 1.7 is stored as 1.7 while the channel
// gets 1.0, and -0.5 gives 0 for both.
struct VolumeCase {
  float written;
  float stored;
  float channel;
};

class SoundManagerVolume : public SoundManagerTest,
                           public testing::WithParamInterface<VolumeCase> {};

TEST_P(SoundManagerVolume, StoresTheValueFloorAtZeroAndClampsTheChannel) {
  SoundManager& sound = Manager();
  sound.MusicVolume(GetParam().written);
  sound.EffectsVolume(GetParam().written);
  EXPECT_FLOAT_EQ(sound.storedMusicVolume(), GetParam().stored);
  EXPECT_FLOAT_EQ(sound.storedEffectsVolume(), GetParam().stored);
  EXPECT_FLOAT_EQ(sound.musicChannel()->volume(), GetParam().channel);
  EXPECT_FLOAT_EQ(sound.effectsChannel()->volume(), GetParam().channel);
}

INSTANTIATE_TEST_SUITE_P(Values, SoundManagerVolume,
                         testing::Values(VolumeCase{-0.5f, 0.0f, 0.0f},
                                         VolumeCase{1.7f, 1.7f, 1.0f},
                                         VolumeCase{0.4f, 0.4f, 0.4f}));

TEST_F(SoundManagerTest, StopBackgroundMusicStopsAndKeepsTheGivenClip) {
  SoundManager& sound = Manager();
  sound.PlayBackgroundMusic(menuMusic);
  const size_t mark = Mark();
  sound.StopBackgroundMusic(levelMusic);
  // The menu music was playing, but the event names the level music: the given clip is put on the
  // channel before the stop is recorded.
  EXPECT_EQ(OpsSince(mark), (Ops{"music stop GamePlayClip"}));
  EXPECT_FALSE(sound.musicChannel()->isPlaying());
  EXPECT_EQ(sound.musicChannel()->clip, levelMusic);
  EXPECT_TRUE(sound.musicChannel()->loop());
}

TEST_F(SoundManagerTest, PlayVocalReplacesWhatTheEffectsChannelPlays) {
  SoundManager& sound = Manager();
  // A looping effect occupies the channel itself, which gives PlayVocal something to stop.
  sound.PlayEffect(grab, true);
  const size_t mark = Mark();
  sound.PlayVocal(click);
  EXPECT_EQ(OpsSince(mark), (Ops{"effects stop Grab", "effects play GenericButtonClip"}));
  // The vocal becomes the channel's clip, which a one-shot would not.
  EXPECT_EQ(sound.effectsChannel()->clip, click);
}

TEST_F(SoundManagerTest, PlayWithoutADefaultClipWarnsAndPlaysNothing) {
  SoundManager& sound = Manager();
  // Made after the manager, so messages from its creation are not among the entries.
  LogCapture log;
  const size_t mark = Mark();
  sound.Play();
  EXPECT_TRUE(OpsSince(mark).empty());
  auto entries = log.entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, engine::LogLevel::Warning);
  // The text is compared exactly, including the space at its end.
  EXPECT_EQ(entries[0].text, "Default Audio Clip is required for SoundManager ");

  sound.DefaultBGClip(menuMusic);
  sound.Play();
  // The first Play recorded nothing, so the same mark still serves.
  EXPECT_EQ(OpsSince(mark), (Ops{"music play MainMenuClip"}));
}

TEST_F(SoundManagerTest, EnableSoundsSwitchesBothChannelsAndPersistSettingStoresIt) {
  SoundManager& sound = Manager();
  // Pause turns the flag and both channels off together but leaves the settings untouched.
  sound.Pause();
  EXPECT_FALSE(sound.EnableSounds());
  EXPECT_FALSE(sound.musicChannel()->enabled());
  EXPECT_FALSE(sound.effectsChannel()->enabled());
  EXPECT_FALSE(settings().HasKey("sounds_settings_key"));  // only PersistSetting stores
  sound.PersistSetting();
  // The flag is stored as the words False and True, which the stored-flag cases above read back.
  EXPECT_EQ(settings().GetString("sounds_settings_key"), "False");

  sound.Resume();
  EXPECT_TRUE(sound.musicChannel()->enabled());
  sound.PersistSetting();
  EXPECT_EQ(settings().GetString("sounds_settings_key"), "True");
}

TEST_F(SoundManagerTest, LivesOnAcrossSceneChangesWithItsMusic) {
  SoundManager& sound = Manager();
  sound.PlayBackgroundMusic(menuMusic);
  const size_t mark = Mark();
  rt.LoadSceneNow("GamePlay");
  rt.LoadSceneNow("Menu");
  EXPECT_EQ(SoundManager::Instance(), &sound);
  EXPECT_TRUE(sound.musicChannel()->isPlaying());
  // No event at all means the music was neither stopped nor started again by the two loads.
  EXPECT_TRUE(OpsSince(mark).empty());
}

}  // namespace
