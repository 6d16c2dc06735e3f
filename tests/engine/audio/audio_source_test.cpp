/*
 * Checks what a source plays and reports, seen through its own state, the voices sounding in the
 * recorder and the list of audio events. Tests start sounds, often take a mark, act, and compare
 * the events that follow; RunFor lets sounds reach their end. A source has one clip, which can be
 * paused, looped and restarted, and one-shots that sound on top of it. The last test does without
 * the fixture, because it needs a source whose scene is not live yet.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using engine::AudioEvent;
using Ops = std::vector<std::string>;

using AudioSourceTest = AudioFixture;

TEST_F(AudioSourceTest, TwoOneShotsInOneFrameBothSound) {
  size_t mark = Mark();
  effects->PlayOneShot(Clip("Grab", 0.5));
  effects->PlayOneShot(Clip("CutCrop", 0.5));
  rt.RunFrame();
  EXPECT_EQ(OpsSince(mark), (Ops{"effects oneshot Grab", "effects oneshot CutCrop"}));
  EXPECT_EQ(audio().recorder().SoundingVoices().size(), 2u);
  EXPECT_TRUE(effects->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEachOther) {
  effects->clip = Clip("Loop", 1.0);
  effects->setLoop(true);
  effects->Play();
  for (int i = 0; i < 5; ++i) effects->PlayOneShot(Clip("Tick", 0.3));
  // The looping clip and five ticks make six voices. After half a second the 0.3 s ticks are over
  // and the loop is left.
  EXPECT_EQ(audio().recorder().SoundingVoices().size(), 6u);
  RunFor(0.5);
  EXPECT_EQ(audio().recorder().SoundingVoices().size(), 1u);
  EXPECT_TRUE(effects->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndUnPauseGoesOnWhilePlayStartsAgain) {
  music->clip = Clip("Tune", 3.0);
  music->Play();
  RunFor(1.0);
  const size_t mark = Mark();
  music->Pause();
  EXPECT_TRUE(music->isPaused());
  EXPECT_FALSE(music->isPlaying());
  const double held = music->time();
  RunFor(1.0);
  EXPECT_NEAR(music->time(), held, 1e-9);
  music->UnPause();
  EXPECT_TRUE(music->isPlaying());
  RunFor(0.5);
  // The tolerance of 0.02 s leaves room for one frame of 1/60 s, about 0.017 s.
  EXPECT_NEAR(music->time(), held + 0.5, 0.02);
  music->Pause();
  // Play on a paused source starts the clip over, where UnPause goes on from the held time. It is
  // reported as a play alone, with no unpause before it.
  music->Play();
  EXPECT_FALSE(music->isPaused());
  EXPECT_NEAR(music->time(), 0.0, 1e-9);
  EXPECT_EQ(OpsSince(mark),
            (Ops{"music pause Tune", "music unpause Tune", "music pause Tune", "music play Tune"}));
}

TEST_F(AudioSourceTest, IsPlayingCoversOneShotsUntilTheyEnd) {
  effects->PlayOneShot(Clip("Grab", 0.5));
  // That is 27 frames, just short of the end at 0.5 s; the 0.1 s further down goes past it.
  RunFor(0.45);
  EXPECT_TRUE(effects->isPlaying());
  EXPECT_EQ(effects->time(), 0.0);  // a one-shot is not the source's clip
  RunFor(0.1);
  EXPECT_FALSE(effects->isPlaying());
}

TEST_F(AudioSourceTest, DisablingTheMusicStopsItAndLaterPlaysAreSilent) {
  music->clip = Clip("MainMenuClip", 2.0);
  music->setLoop(true);
  music->Play();
  size_t mark = Mark();
  // The event names the clip current at this moment. The calls further down on the disabled source
  // give neither a voice nor an event, so this stays the only entry.
  music->setEnabled(false);
  EXPECT_FALSE(music->isPlaying());
  music->clip = Clip("GamePlayClip", 2.0);
  music->Play();
  music->PlayOneShot(Clip("Grab", 0.5));
  RunFor(0.2);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(audio().recorder().SoundingVoices().empty());
  EXPECT_EQ(OpsSince(mark), (Ops{"music disable MainMenuClip"}));
}

TEST_F(AudioSourceTest, EnablingAgainRestartsTheCurrentClipFromTheStart) {
  music->clip = Clip("MainMenuClip", 2.0);
  music->setLoop(true);
  music->Play();
  RunFor(0.5);
  EXPECT_NEAR(music->time(), 0.5, 0.02);
  music->setEnabled(false);
  // Setting a clip while disabled makes no sound, but it is the one that enabling will play.
  music->clip = Clip("GamePlayClip", 2.0);
  RunFor(0.5);
  size_t mark = Mark();
  music->setEnabled(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.0, 1e-9);
  RunFor(0.25);
  EXPECT_NEAR(music->time(), 0.25, 0.02);
  EXPECT_EQ(OpsSince(mark), (Ops{"music enable GamePlayClip", "music play GamePlayClip"}));
  // With the 0.25 s before, this goes past the clip's 2 s, so only a looping clip can still be
  // playing.
  RunFor(2.5);
  EXPECT_TRUE(music->isPlaying()) << "the loop flag survives the restart";
}

TEST_F(AudioSourceTest, EnablingWithoutAClipStaysQuiet) {
  music->setEnabled(false);
  size_t mark = Mark();
  music->setEnabled(true);
  EXPECT_FALSE(music->isPlaying());
  // With no clip the name is empty, and no play event follows the enable.
  EXPECT_EQ(OpsSince(mark), (Ops{"music enable "}));
}

TEST_F(AudioSourceTest, DeactivatingTheObjectActsLikeDisablingTheSources) {
  music->clip = Clip("MainMenuClip", 2.0);
  music->Play();
  effects->PlayOneShot(Clip("Grab", 1.0));
  size_t mark = Mark();
  // Effects has no clip of its own, so its event carries no name although a one-shot was sounding.
  // On activation each source reports an enable, and only music, which has a clip, goes on to
  // play.
  owner->SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(effects->isPlaying());
  effects->PlayOneShot(Clip("Grab", 1.0));
  EXPECT_TRUE(audio().recorder().SoundingVoices().empty());
  owner->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(effects->isPlaying()) << "one-shots are not brought back";
  EXPECT_EQ(OpsSince(mark),
            (Ops{"effects disable ", "music disable MainMenuClip", "effects enable ",
                 "music enable MainMenuClip", "music play MainMenuClip"}));
}

TEST_F(AudioSourceTest, ANonLoopingClipEndsAfterItsLengthAndALoopingOneGoesOn) {
  struct Case {
    bool loop;
    bool playingAfter;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.loop ? "looping" : "once");
    music->clip = Clip("Tune", 0.5);
    music->setLoop(c.loop);
    music->Play();
    RunFor(0.45);
    EXPECT_TRUE(music->isPlaying());
    // At 0.75 s in all, the 0.5 s clip is either over or 0.25 s into its second pass.
    RunFor(0.3);
    EXPECT_EQ(music->isPlaying(), c.playingAfter);
    if (c.loop) {
      EXPECT_NEAR(music->time(), 0.25, 0.02);
    }
    // Silences the looping case too, so each round leaves the source stopped.
    music->Stop();
  }
}

TEST_F(AudioSourceTest, ClipsPlayInRealTimeWhateverTheTimeScale) {
  // Game time all but stands still, yet the frames below still add up to 0.6 s of real time,
  // enough to end the clip.
  engine::Time::setTimeScale(0.00001f);
  const double gameStart = engine::Time::time();
  music->clip = Clip("Tune", 0.5);
  music->Play();
  RunFor(0.6);
  EXPECT_LT(engine::Time::time() - gameStart, 0.001);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, LoopSwitchedOnWhilePlayingIsReportedAndKeepsItGoing) {
  music->clip = Clip("Tune", 0.5);
  music->Play();
  RunFor(0.25);
  size_t mark = Mark();
  // Comes before the end at 0.5 s, so at 1.25 s the clip is still going where it would otherwise
  // have ended. The change is an event because something is playing.
  music->setLoop(true);
  RunFor(1.0);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(OpsSince(mark), (Ops{"music loop Tune"}));
}

TEST_F(AudioSourceTest, LoopSwitchedOnWhileStoppedIsNotAnEvent) {
  music->clip = Clip("Tune", 0.5);
  size_t mark = Mark();
  // Nothing is playing, so these calls change the stored flag and report nothing.
  music->setLoop(true);
  music->setLoop(false);
  music->setLoop(true);
  EXPECT_TRUE(OpsSince(mark).empty());
  EXPECT_TRUE(music->loop());
}

TEST_F(AudioSourceTest, LoopSwitchedOffFinishesThePassUnderWay) {
  music->clip = Clip("Tune", 0.5);
  music->setLoop(true);
  music->Play();
  RunFor(0.6);  // into the second pass
  // The second pass runs from 0.5 s to 1.0 s. The clip therefore still plays at 0.9 s and is over
  // at 1.05 s.
  music->setLoop(false);
  RunFor(0.3);
  EXPECT_TRUE(music->isPlaying());
  RunFor(0.15);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipFromTheBeginning) {
  music->clip = Clip("Tune", 1.0);
  music->Play();
  RunFor(0.5);
  music->Play();
  EXPECT_NEAR(music->time(), 0.0, 1e-9);
  EXPECT_EQ(audio().recorder().SoundingVoices().size(), 1u) << "the old pass is cut";
}

TEST_F(AudioSourceTest, ChangingTheClipLeavesThePlayingOneAlone) {
  music->clip = Clip("First", 1.0);
  music->Play();
  // The playing clip keeps its own length of 1.0 s; going by the new 0.2 s it would be over when
  // checked at 0.5 s.
  music->clip = Clip("Second", 0.2);
  RunFor(0.5);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 0.5, 0.02);
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
  effects->clip = Clip("RunningWater", 2.0);
  effects->Play();
  effects->PlayOneShot(Clip("Grab", 1.0));
  effects->PlayOneShot(Clip("Grab", 1.0));
  size_t mark = Mark();
  // One stop event names the clip; the two one-shots cut with it get no events of their own.
  effects->Stop();
  EXPECT_FALSE(effects->isPlaying());
  EXPECT_EQ(effects->time(), 0.0);
  EXPECT_TRUE(audio().recorder().SoundingVoices().empty());
  EXPECT_EQ(OpsSince(mark), (Ops{"effects stop RunningWater"}));
}

TEST_F(AudioSourceTest, VolumeIsClampedAndFollowedByWhatPlays) {
  struct Case {
    float set;
    float stored;
  };
  // Values outside 0 to 1 go to the nearer end. NaN needs its own handling, since comparisons with
  // it are false and a plain clamp would let it through; it is stored as 0.
  for (const Case& c : {Case{-0.5f, 0.0f}, Case{1.7f, 1.0f}, Case{0.3f, 0.3f}, Case{NAN, 0.0f}}) {
    music->setVolume(c.set);
    EXPECT_FLOAT_EQ(music->volume(), c.stored) << c.set;
  }
  effects->setVolume(0.5f);
  effects->clip = Clip("Water", 2.0);
  effects->Play();
  // A one-shot's own volume multiplies the source's: 0.5 * 0.5 = 0.25 at first, then 0.8 * 0.5 =
  // 0.4. The factor must be kept for as long as the voice sounds, so that a later change to the
  // source still scales it.
  effects->PlayOneShot(Clip("Grab", 2.0), 0.5f);
  auto volumes = [&] {
    std::vector<float> out;
    for (auto voice : audio().recorder().SoundingVoices())
      out.push_back(audio().recorder().Volume(voice));
    return out;
  };
  EXPECT_EQ(volumes(), (std::vector<float>{0.5f, 0.25f}));
  effects->setVolume(0.8f);
  EXPECT_EQ(volumes(), (std::vector<float>{0.8f, 0.4f}));
}

TEST_F(AudioSourceTest, PlayWithoutAClipDoesNothingAndAOneShotNeedsOne) {
  size_t mark = Mark();
  music->Play();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(OpsSince(mark).empty());
  // A missing clip passes quietly in Play but is an error for a one-shot.
  EXPECT_THROW(effects->PlayOneShot(nullptr), std::invalid_argument);
}

TEST_F(AudioSourceTest, EventsNameTheSourceObject) {
  size_t mark = Mark();
  effects->PlayOneShot(Clip("DoorOpen", 0.5));
  auto page = audio().events(mark);
  ASSERT_EQ(page.events.size(), 1u);
  EXPECT_EQ(page.events[0], (AudioEvent{"effects", "oneshot", "DoorOpen", "SoundManager"}));
  // The position moves on by one for each event, so handing it back reads on without repeats.
  EXPECT_EQ(page.next, mark + 1);
}

TEST_F(AudioSourceTest, ADestroyedSourceStopsItsSounds) {
  music->clip = Clip("MainMenuClip", 2.0);
  music->setLoop(true);
  music->Play();
  effects->PlayOneShot(Clip("Grab", 1.0));
  size_t mark = Mark();
  engine::Destroy(*owner);
  // From here on the destroyed sources aren't touched; what became of their sounds is read from
  // the audio system.
  rt.RunFrame();
  EXPECT_TRUE(audio().recorder().SoundingVoices().empty());
  EXPECT_EQ(OpsSince(mark), (Ops{"effects stop ", "music stop MainMenuClip"}));
}

TEST_F(AudioSourceTest, DestroyingOneSourceLeavesTheOtherPlaying) {
  music->clip = Clip("MainMenuClip", 2.0);
  music->Play();
  effects->PlayOneShot(Clip("Grab", 1.0));
  // Its one-shot goes with it, so the one voice left is the music's.
  engine::Destroy(*effects);
  rt.RunFrame();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(audio().recorder().SoundingVoices().size(), 1u);
}

TEST(AudioSourceScene, ASourceWithAClipPlaysWhenItsSceneGoesLive) {
  engine::Runtime rt;
  auto scene = std::make_unique<engine::Scene>("Fixture");
  auto& source = scene->Create("Radio").AddComponent<engine::AudioSource>();
  source.clip = AudioFixture::Clip("Song", 1.0);
  source.channel = "music";
  source.Play();  // not live yet: ignored
  // Going live starts the clip without a call to Play. The single event, read from the very
  // beginning, shows that the earlier Play left no trace.
  rt.SetActiveScene(std::move(scene));
  EXPECT_TRUE(source.isPlaying());
  auto events = rt.service<engine::AudioSystem>().events(0).events;
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], (AudioEvent{"music", "play", "Song", "Radio"}));
}

}  // namespace
