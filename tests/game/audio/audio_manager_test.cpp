/*
 * Drives AudioManager through its sound and music switches and checks the flags, the button's
 * picture and the recorded audio events. Tests load WithAudio first, which builds a manager and a
 * button whose picture the toggles swap. The music tests follow one source through play, pause and
 * resume, and tell a resume from a restart by its time and the unpause event. The switches are
 * static, so they do not belong to one manager; the last test covers how they are set back.
 */
#include "game/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/Image.h"
#include "tests/game/audio/SoundFixture.h"

namespace {

using game::AudioManager;

class AudioManagerTest : public SoundFixture {
 protected:
  AudioManagerTest() {
    rt.scenes().Register("WithAudio", [this](engine::Scene& scene) {
      auto& manager = scene.Create("Audio").AddComponent<AudioManager>();
      manager.SoundBtnEnabledImage = on;
      manager.SoundBtnDisabledImage = off;
      manager.MusicBtnEnabledImage = on;
      manager.MusicBtnDisabledImage = off;
      auto& buttonObject = scene.Create("SoundBtn");
      auto& image = buttonObject.AddComponent<engine::Image>();
      buttonObject.AddComponent<engine::Button>().targetGraphic = &image;
    });
  }

  // Dereferences Instance without a check, so WithAudio must be loaded before this is called.
  AudioManager& Manager() { return *AudioManager::Instance; }
  engine::Button& SoundButton() {
    return *rt.FindByPath("SoundBtn")->GetComponent<engine::Button>();
  }
  engine::Image& SoundButtonImage() {
    return *rt.FindByPath("SoundBtn")->GetComponent<engine::Image>();
  }

  std::shared_ptr<const engine::Sprite> on = engine::Sprite::Solid("On", 2, 2, glm::vec4(1));
  std::shared_ptr<const engine::Sprite> off = engine::Sprite::Solid("Off", 2, 2, glm::vec4(0));
};

TEST_F(AudioManagerTest, FirstOneSurvivesAndLaterOnesRemoveTheirObjects) {
  rt.LoadSceneNow("WithAudio");
  ASSERT_TRUE(AudioManager::Instance);
  AudioManager* first = AudioManager::Instance.get();
  // The manager has left the scene that made it, which is how it outlasts the second load.
  EXPECT_EQ(&first->gameObject().scene(), &rt.persistentScene());
  EXPECT_FALSE(game::AudioClipsSource::Instance);  // not the catalogue

  rt.LoadSceneNow("WithAudio");
  // The frame lets the removal of the second manager's object take effect before the count.
  rt.RunFrame();
  EXPECT_EQ(AudioManager::Instance.get(), first);
  EXPECT_EQ(rt.FindObjectsOfType<AudioManager>().size(), 1u);
}

TEST_F(AudioManagerTest, SoundTogglingFlipsTheFlagAndThePicture) {
  rt.LoadSceneNow("WithAudio");
  EXPECT_TRUE(AudioManager::IsSoundOn.get());
  Manager().SoundToggling(SoundButton());
  EXPECT_FALSE(AudioManager::IsSoundOn.get());
  // Shared pointers are compared, so it must be the very sprite assigned in the scene.
  EXPECT_EQ(SoundButtonImage().sprite, off);
  Manager().SoundToggling(SoundButton());
  EXPECT_TRUE(AudioManager::IsSoundOn.get());
  EXPECT_EQ(SoundButtonImage().sprite, on);
}

TEST_F(AudioManagerTest, SingleEffectPlaysOnlyWhileSoundIsOn) {
  rt.LoadSceneNow("WithAudio");
  auto tick = Clip("typewritterEfect", 0.2);
  size_t mark = Mark();
  Manager().PlaySingleSfx(tick, 0.5f);
  ASSERT_TRUE(Manager().SfxSource);
  EXPECT_EQ(Manager().SfxSource->gameObject().name, "typewritterEfect");
  EXPECT_FLOAT_EQ(Manager().SfxSource->volume(), 0.5f);
  // The source has an empty channel name, hence the leading space in the event.
  EXPECT_EQ(OpsSince(mark), (Ops{" play typewritterEfect"}));

  // Lets the 0.2 s tick run out before sound is switched off.
  RunFor(0.5);
  Manager().SoundToggling(SoundButton());
  mark = Mark();
  Manager().PlaySingleSfx(tick, 0.5f);
  EXPECT_TRUE(OpsSince(mark).empty());
  EXPECT_TRUE(Manager().SfxSource->loop());  // only prepared
}

TEST_F(AudioManagerTest, MusicTogglingStopsAndRestartsTheBackground) {
  rt.LoadSceneNow("WithAudio");
  auto tune = Clip("MainMenuClip", 2.0);
  Manager().PlaySingleBg(tune, 1.0f, true);
  ASSERT_TRUE(Manager().SoundSource);
  EXPECT_TRUE(Manager().SoundSource->isPlaying());

  // The toggle changes the picture of the button it is given, so the sound button serves for music
  // too.
  Manager().MusicToggling(SoundButton());
  EXPECT_FALSE(AudioManager::IsMusicOn.get());
  EXPECT_FALSE(Manager().SoundSource->isPlaying());
  EXPECT_EQ(SoundButtonImage().sprite, off);

  Manager().MusicToggling(SoundButton());
  EXPECT_TRUE(AudioManager::IsMusicOn.get());
  EXPECT_TRUE(Manager().SoundSource->isPlaying());
  EXPECT_EQ(SoundButtonImage().sprite, on);
}

// StopSingle pauses: every way back to the music goes on from where it stopped.
TEST_F(AudioManagerTest, TheMusicGoesOnFromWhereStopSingleHeldIt) {
  rt.LoadSceneNow("WithAudio");
  auto tune = Clip("MainMenuClip", 4.0);
  struct Way {
    const char* name;
    std::function<void()> back;
  };
  const std::vector<Way> ways = {
      {"ResumeBgSound", [&] { Manager().ResumeBgSound(); }},
      {"PlaySingleBg", [&] { Manager().PlaySingleBg(tune, 1.0f, true); }},
      {"MusicToggling",
       [&] {
         Manager().MusicToggling(SoundButton());  // off: StopSingle
         RunFor(0.5);
         Manager().MusicToggling(SoundButton());  // on again
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Manager().PlaySingleBg(tune, 1.0f, true);
    RunFor(1.0);
    Manager().StopSingle();
    const double held = Manager().SoundSource->time();
    // One second of frames puts the position near 1.0, and 0.9 leaves room for rounding.
    EXPECT_GT(held, 0.9);
    EXPECT_FALSE(Manager().SoundSource->isPlaying());
    // If the position still ran while held, it would be about 0.5 s further on at the check below.
    RunFor(0.5);
    const size_t mark = Mark();
    way.back();
    EXPECT_TRUE(Manager().SoundSource->isPlaying());
    EXPECT_NEAR(Manager().SoundSource->time(), held, 1e-9) << "resumed, not restarted";
    // Only the last event is compared, since the toggling way goes through an off switch first.
    EXPECT_EQ(OpsSince(mark).back(), " unpause MainMenuClip");
    // Ends the round, so the next way begins with its own play and not with music already
    // sounding.
    Manager().SoundSource->Stop();
  }
}

TEST_F(AudioManagerTest, ANewBackgroundClipReplacesTheOneSounding) {
  rt.LoadSceneNow("WithAudio");
  Manager().PlaySingleBg(Clip("MainMenuClip", 2.0), 1.0f, true);
  RunFor(0.5);
  const size_t mark = Mark();
  Manager().PlaySingleBg(Clip("MainMenuClip", 2.0), 1.0f, true);  // same name, new clip
  RunFor(0.1);
  Manager().PlaySingleBg(Manager().SoundSource->clip, 1.0f, true);  // the one sounding: goes on
  // Two requests give one play: the clip's identity decides, not its name.
  EXPECT_EQ(OpsSince(mark), (Ops{" play MainMenuClip"}));
}

TEST_F(AudioManagerTest, SwitchesStartOnInEveryRun) {
  rt.LoadSceneNow("WithAudio");
  AudioManager::IsSoundOn = false;
  AudioManager::IsMusicOn = false;
  // Building a second runtime is enough to turn both switches on again, even while rt is alive.
  engine::Runtime next;
  EXPECT_TRUE(AudioManager::IsSoundOn.get());
  EXPECT_TRUE(AudioManager::IsMusicOn.get());
}

}  // namespace
