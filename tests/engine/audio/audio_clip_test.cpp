/*
 * Checks clips made with their samples in hand and clips given a length and a maker that runs when
 * the samples are first needed. The makers count their runs, which shows that one success is kept
 * and shared between threads, while a failure leaves the clip unmade for the next caller to try
 * again.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using engine::AudioClip;

std::vector<int16_t> Ramp(size_t count) {
  std::vector<int16_t> samples(count);
  // The values start over at 1000, which keeps them within int16_t for large counts.
  for (size_t i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(i % 1000);
  return samples;
}

TEST(AudioClip, AClipMadeWithItsSamplesIsReadyAndMeasuredByThem) {
  // Two channels make 44100 samples out of 22050 frames; the length is frames divided by rate,
  // here one second.
  const AudioClip clip("Ready", 22050, 2, std::vector<int16_t>(22050 * 2));
  EXPECT_TRUE(clip.ready());
  EXPECT_EQ(clip.frames(), 22050u);
  EXPECT_DOUBLE_EQ(clip.lengthSeconds(), 1.0);
}

// Sources and the recorder time voices by the length, so it is there before the samples are.
TEST(AudioClip, AClipMadeOnFirstNeedHasItsLengthAtOnceAndItsSamplesWhenAsked) {
  std::atomic<int> made{0};
  const AudioClip clip("Later", 44100, 1, 88200, [&] {
    ++made;
    return Ramp(88200);
  });
  EXPECT_FALSE(clip.ready());
  EXPECT_DOUBLE_EQ(clip.lengthSeconds(), 2.0);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(clip.samples(), Ramp(88200));
  EXPECT_TRUE(clip.ready());
  // On a clip already made this doesn't run the maker again: the count stays at 1.
  clip.Make();
  EXPECT_EQ(clip.samples().size(), 88200u);
  EXPECT_EQ(made, 1);
}

TEST(AudioClip, ThreadsAskingAtOnceShareOneMaking) {
  std::atomic<int> made{0};
  const AudioClip clip("Shared", 44100, 2, 20000, [&] {
    ++made;
    // Keeps the first making under way long enough for other threads to ask during it.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Ramp(40000);
  });
  std::vector<std::thread> askers;
  std::atomic<int> rightLength{0};
  for (int i = 0; i < 8; ++i)
    askers.emplace_back([&] { rightLength += clip.samples().size() == 40000u ? 1 : 0; });
  // The threads hold the clip and counters by reference, so they are joined before the counts are
  // read.
  for (std::thread& asker : askers) asker.join();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(rightLength, 8);
}

TEST(AudioClip, AMakerThatFailsIsTriedAgainAndAWrongLengthIsRefused) {
  int calls = 0;
  const AudioClip flaky("Flaky", 44100, 1, 10, [&] {
    if (++calls == 1) throw std::runtime_error("out of notes");
    return Ramp(10);
  });
  EXPECT_THROW(flaky.Make(), std::runtime_error);
  EXPECT_FALSE(flaky.ready());
  EXPECT_EQ(flaky.samples().size(), 10u);
  EXPECT_EQ(calls, 2);

  // Ten frames of two channels need 20 samples, but this maker returns 10.
  const AudioClip wrong("Wrong", 44100, 2, 10, [] { return Ramp(10); });
  try {
    wrong.Make();
    FAIL() << "a maker of the wrong length was accepted";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("\"Wrong\": made 10 samples where its length says 20"),
              std::string::npos)
        << e.what();
  }
  EXPECT_FALSE(wrong.ready());
}

TEST(AudioClip, ABadFormatOrNoMakerIsRefusedAtOnce) {
  const auto make = [] { return Ramp(4); };
  // Three channels, a rate of zero and an empty maker are refused by the constructor, before
  // anything asks for samples.
  EXPECT_THROW(AudioClip("x", 44100, 3, 4, make), std::invalid_argument);
  EXPECT_THROW(AudioClip("x", 0, 1, 4, make), std::invalid_argument);
  EXPECT_THROW(AudioClip("x", 44100, 1, 4, AudioClip::Maker{}), std::invalid_argument);
}

}  // namespace
