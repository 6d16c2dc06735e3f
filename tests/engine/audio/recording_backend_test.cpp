/*
 * Drives a RecordingBackend from a clock that the tests set by hand, so endings, pauses and loops
 * are checked at chosen times without sleeping. Voices are started under ids the caller picks, the
 * clock is moved, and the backend is asked what sounds and where. The event log is tested apart
 * from the voices, by recording entries and paging through them.
 */
#include "engine/audio/RecordingBackend.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioClip;
using engine::AudioEvent;
using engine::RecordingBackend;

engine::AudioClipPtr ClipOf(double seconds, const char* name = "clip") {
  // With one channel, samples equal frames: 0.5 s gives 22050 zeros, and 0 s gives an empty clip.
  return std::make_shared<const AudioClip>(
      name, 44100, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 44100)));
}

class RecordingBackendTest : public ::testing::Test {
 protected:
  double now = 10.0;
  // The lambda reads the fixture's clock through this, so assigning to now is all a test does to
  // let time pass.
  RecordingBackend backend{[this] { return now; }};
};

TEST_F(RecordingBackendTest, AOnceVoiceEndsAfterItsClip) {
  backend.Start(1, ClipOf(1.0), 1.0f, false);
  now = 10.6;
  EXPECT_TRUE(backend.IsSounding(1));
  EXPECT_NEAR(backend.Position(1), 0.6, 1e-9);
  // The end is exclusive: at 10.0 + 1.0 the voice is already over, without an Update, and its
  // position falls back to 0.
  now = 11.0;
  EXPECT_FALSE(backend.IsSounding(1));
  EXPECT_EQ(backend.Position(1), 0.0);
}

TEST_F(RecordingBackendTest, APausedVoiceHoldsItsPlaceAndEndsThatMuchLater) {
  backend.Start(1, ClipOf(1.0), 1.0f, false);
  now = 10.4;
  backend.Pause(1);
  now = 15.0;
  // Unpaused, the clip would have ended at 11.0, so this Update must not drop a voice that is
  // merely paused.
  backend.Update();
  EXPECT_FALSE(backend.IsSounding(1));
  EXPECT_TRUE(backend.IsPaused(1));
  EXPECT_NEAR(backend.Position(1), 0.4, 1e-9);
  backend.Resume(1);
  EXPECT_FALSE(backend.IsPaused(1));
  now = 15.5;
  EXPECT_TRUE(backend.IsSounding(1));
  EXPECT_NEAR(backend.Position(1), 0.9, 1e-9);
  now = 15.6;
  backend.Update();
  EXPECT_FALSE(backend.IsSounding(1)) << "the 0.6 s left after the pause have played";
}

TEST_F(RecordingBackendTest, ALoopingVoiceWrapsItsPosition) {
  backend.Start(1, ClipOf(1.0), 1.0f, true);
  // 3.25 s into a 1 s clip is three full passes and 0.25 s of the fourth.
  now = 13.25;
  EXPECT_TRUE(backend.IsSounding(1));
  EXPECT_NEAR(backend.Position(1), 0.25, 1e-9);
}

TEST_F(RecordingBackendTest, LoopSwitchedOffLetsThePassUnderWayFinish) {
  backend.Start(1, ClipOf(1.0), 1.0f, true);
  now = 12.3;
  // The third pass runs from 12.0 to 13.0, so the voice ends there and not at the switch.
  backend.SetLoop(1, false);
  now = 12.99;
  EXPECT_TRUE(backend.IsSounding(1));
  now = 13.0;
  EXPECT_FALSE(backend.IsSounding(1));
}

TEST_F(RecordingBackendTest, LoopSwitchedOnKeepsAVoiceGoingButCannotRevive) {
  backend.Start(1, ClipOf(1.0), 1.0f, false);
  backend.Start(2, ClipOf(1.0), 1.0f, false);
  now = 10.5;
  backend.SetLoop(1, true);
  // Voice 2 ended at 11.0 and no Update has run since, so SetLoop itself has to respect the clock.
  now = 11.2;
  backend.SetLoop(2, true);  // already over
  now = 15.0;
  EXPECT_TRUE(backend.IsSounding(1));
  EXPECT_FALSE(backend.IsSounding(2));
}

TEST_F(RecordingBackendTest, AnEmptyClipNeverSounds) {
  backend.Start(1, ClipOf(0.0), 1.0f, true);
  EXPECT_FALSE(backend.IsSounding(1));
  EXPECT_TRUE(backend.SoundingVoices().empty());
}

TEST_F(RecordingBackendTest, StopAndUpdateForgetVoices) {
  backend.Start(1, ClipOf(1.0), 0.5f, false);
  backend.Start(2, ClipOf(3.0), 0.25f, false);
  backend.Start(3, ClipOf(3.0), 1.0f, true);
  backend.SetVolume(2, 0.75f);
  EXPECT_EQ(backend.SoundingVoices(), (std::vector<engine::VoiceId>{1, 2, 3}));
  EXPECT_FLOAT_EQ(backend.Volume(2), 0.75f);
  backend.Stop(3);
  // Voice 1 ended at 11.0, while voice 2 lasts until 13.0.
  now = 11.5;
  backend.Update();
  EXPECT_EQ(backend.SoundingVoices(), (std::vector<engine::VoiceId>{2}));
  EXPECT_FLOAT_EQ(backend.Volume(1), 0.0f);
}

TEST_F(RecordingBackendTest, EventsArePagedInOrder) {
  backend.Record({"music", "play", "A", "SoundManager"});
  backend.Record({"effects", "oneshot", "B", "SoundManager"});
  backend.Record({"music", "stop", "", "SoundManager"});
  engine::AudioEventPage all = backend.EventsSince(0);
  ASSERT_EQ(all.events.size(), 3u);
  EXPECT_EQ(all.events[1], (AudioEvent{"effects", "oneshot", "B", "SoundManager"}));
  EXPECT_EQ(all.next, 3u);
  // The argument counts the events already seen, so 2 skips two, and a number past the end comes
  // back as 3.
  engine::AudioEventPage rest = backend.EventsSince(2);
  ASSERT_EQ(rest.events.size(), 1u);
  EXPECT_EQ(rest.events[0].op, "stop");
  EXPECT_TRUE(backend.EventsSince(3).events.empty());
  EXPECT_EQ(backend.EventsSince(99).next, 3u);
}

}  // namespace
