#include "engine/audio/SdlMixerBackend.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/services/Log.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

using engine::SdlMixerBackend;

// Runs the mixer's housekeeping until the condition holds or a generous limit passes; the dummy
// device consumes sound in real time, so endings take real time.
bool EventuallyWith(SdlMixerBackend& mixer, const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < limit) {
    mixer.Update();
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

void KeepUpdating(SdlMixerBackend& mixer, std::chrono::milliseconds span) {
  const auto end = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < end) {
    mixer.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The loudest sample the device has been handed since the last reset, read off the mixer's output.
class OutputPeak {
 public:
  OutputPeak() { Mix_SetPostMix(&OutputPeak::Listen, this); }
  ~OutputPeak() { Mix_SetPostMix(nullptr, nullptr); }
  int peak() const { return peak_.load(); }

 private:
  static void Listen(void* self, Uint8* stream, int bytes) {
    auto& peak = static_cast<OutputPeak*>(self)->peak_;
    const auto* samples = reinterpret_cast<const int16_t*>(stream);
    for (int i = 0; i < bytes / 2; ++i)
      if (int level = std::abs(int(samples[i])); level > peak.load()) peak.store(level);
  }
  std::atomic<int> peak_{0};
};

engine::AudioClipPtr LevelClip(const char* name, int16_t level, double seconds) {
  return std::make_shared<const engine::AudioClip>(
      name, 44100, 1, std::vector<int16_t>(static_cast<size_t>(seconds * 44100), level));
}

engine::AudioClipPtr StereoClip(double seconds) {
  return std::make_shared<const engine::AudioClip>(
      "wide", 44100, 2, std::vector<int16_t>(static_cast<size_t>(seconds * 44100) * 2, 1000));
}

// The SDL dummy device: no sound card needed, but the mixer runs for real.
class DummyDevice : public ::testing::Test {
 protected:
  DummyDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  ~DummyDevice() override { unsetenv("SDL_AUDIODRIVER"); }
};

using SdlMixerTest = DummyDevice;

TEST_F(SdlMixerTest, VoicesStartedTogetherPlayOnTheirOwnChannels) {
  SdlMixerBackend mixer;
  EXPECT_EQ(mixer.allocatedChannels(), 32);
  mixer.Start(1, AudioFixture::Clip("Grab", 2.0), 1.0f, false);
  mixer.Start(2, AudioFixture::Clip("CutCrop", 2.0), 1.0f, false);
  EXPECT_EQ(mixer.playingChannels(), 2);
}

TEST_F(SdlMixerTest, OverlappingVoicesAddUpInTheOutputAtTheirVolumes) {
  struct Case {
    float volumeA, volumeB;
    int expectedPeak;
  };
  for (const Case& c : {Case{1.0f, 0.0f, 1000}, Case{1.0f, 1.0f, 2000}, Case{0.5f, 0.25f, 750}}) {
    SCOPED_TRACE(c.expectedPeak);
    SdlMixerBackend mixer;
    OutputPeak output;
    mixer.Start(1, LevelClip("Grab", 1000, 1.0), c.volumeA, false);
    mixer.Start(2, LevelClip("CutCrop", 1000, 1.0), c.volumeB, false);
    EXPECT_TRUE(EventuallyWith(mixer, [&] { return output.peak() >= c.expectedPeak - 20; }));
    KeepUpdating(mixer, std::chrono::milliseconds(100));
    EXPECT_NEAR(output.peak(), c.expectedPeak, 20);
  }
}

TEST_F(SdlMixerTest, ChannelsAreAddedWhenAllAreBusy) {
  SdlMixerBackend mixer(4);
  auto clip = AudioFixture::Clip("Tick", 2.0);
  for (engine::VoiceId v = 1; v <= 10; ++v) mixer.Start(v, clip, 0.5f, false);
  EXPECT_GE(mixer.allocatedChannels(), 10);
  EXPECT_EQ(mixer.playingChannels(), 10);
}

TEST_F(SdlMixerTest, StopHaltsOnlyThatVoice) {
  SdlMixerBackend mixer;
  mixer.Start(1, AudioFixture::Clip("A", 2.0), 1.0f, true);
  mixer.Start(2, StereoClip(2.0), 1.0f, false);
  mixer.Stop(1);
  mixer.Stop(99);  // unknown: ignored
  EXPECT_EQ(mixer.playingChannels(), 1);
}

TEST_F(SdlMixerTest, AVoiceEndsOnceItsClipHasPlayed) {
  SdlMixerBackend mixer;
  mixer.Start(1, AudioFixture::Clip("Short", 0.05), 1.0f, false);
  mixer.Start(2, StereoClip(0.05), 1.0f, false);
  EXPECT_EQ(mixer.playingChannels(), 2);
  EXPECT_TRUE(EventuallyWith(mixer, [&] { return mixer.playingChannels() == 0; }));
}

TEST_F(SdlMixerTest, LoopSwitchedOnKeepsAShortClipGoingUntilSwitchedOff) {
  SdlMixerBackend mixer;
  mixer.Start(1, AudioFixture::Clip("Short", 0.05), 1.0f, false);
  mixer.SetLoop(1, true);
  KeepUpdating(mixer, std::chrono::milliseconds(300));
  EXPECT_EQ(mixer.playingChannels(), 1);
  mixer.SetLoop(1, false);
  EXPECT_TRUE(EventuallyWith(mixer, [&] { return mixer.playingChannels() == 0; }));
}

TEST_F(SdlMixerTest, AStoppedVoiceSwitchedToLoopIsNotRevived) {
  SdlMixerBackend mixer;
  mixer.Start(1, AudioFixture::Clip("Short", 0.05), 1.0f, false);
  mixer.SetLoop(1, true);
  mixer.Stop(1);
  KeepUpdating(mixer, std::chrono::milliseconds(150));
  EXPECT_EQ(mixer.playingChannels(), 0);
}

class WindowedAudioTest : public DummyDevice {
 protected:
  engine::Runtime rt{engine::RuntimeOptions{.headless = false}};
};

TEST_F(WindowedAudioTest, TwoOneShotsInOneFrameAreBothAudibleAndRecorded) {
  auto scene = std::make_unique<engine::Scene>("Fixture");
  auto& effects = scene->Create("SoundManager").AddComponent<engine::AudioSource>();
  effects.channel = "effects";
  rt.SetActiveScene(std::move(scene));
  auto& audio = rt.service<engine::AudioSystem>();
  audio.WaitForDevice();
  ASSERT_NE(audio.mixer(), nullptr);
  effects.PlayOneShot(AudioFixture::Clip("Grab", 1.0));
  effects.PlayOneShot(AudioFixture::Clip("PlaceFood", 1.0));
  rt.RunFrame(1.0 / 60);
  EXPECT_EQ(audio.mixer()->playingChannels(), 2);
  auto events = audio.events(0).events;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].clip, "Grab");
  EXPECT_EQ(events[1].clip, "PlaceFood");
}

// The device opens on its own thread; what the first frames ask for waits for it and then plays,
// with the changes made meanwhile; what was stopped meanwhile does not.
TEST_F(WindowedAudioTest, VoicesAskedForWhileTheDeviceOpensStartOnItWhenItIsOpen) {
  auto scene = std::make_unique<engine::Scene>("Fixture");
  auto& music = scene->Create("Music").AddComponent<engine::AudioSource>();
  auto& effects = scene->Create("Effects").AddComponent<engine::AudioSource>();
  auto& paused = scene->Create("Paused").AddComponent<engine::AudioSource>();
  rt.SetActiveScene(std::move(scene));
  auto& audio = rt.service<engine::AudioSystem>();
  ASSERT_TRUE(audio.deviceOpening());
  ASSERT_EQ(audio.mixer(), nullptr);

  music.clip = AudioFixture::Clip("MainMenuClip", 2.0);
  music.setLoop(true);
  music.Play();
  music.setVolume(0.5f);
  effects.PlayOneShot(AudioFixture::Clip("GenericButtonClip", 1.0));
  effects.PlayOneShot(AudioFixture::Clip("Grab", 1.0));
  effects.Stop();  // both shots stopped before the device is there
  effects.PlayOneShot(AudioFixture::Clip("PlayButtonClick", 1.0));
  paused.clip = AudioFixture::Clip("GamePlayClip", 2.0);
  paused.Play();
  paused.Pause();

  audio.WaitForDevice();
  ASSERT_NE(audio.mixer(), nullptr);
  EXPECT_FALSE(audio.deviceOpening());
  // The music and the last click sound; the paused clip holds a channel without sounding.
  EXPECT_EQ(audio.mixer()->playingChannels(), 3);
  paused.UnPause();
  rt.RunFrame(1.0 / 60);
  EXPECT_EQ(audio.mixer()->playingChannels(), 3);
  paused.Stop();
  EXPECT_EQ(audio.mixer()->playingChannels(), 2);
}

// The start of a window run never waits for the device: it is opened at the end of the first
// frame, and the music asked for before then starts on it once it is open.
TEST_F(WindowedAudioTest, TheDeviceOpensAfterTheFirstFrameAndTakesTheMusicAskedForBefore) {
  auto scene = std::make_unique<engine::Scene>("Fixture");
  auto& music = scene->Create("Music").AddComponent<engine::AudioSource>();
  music.clip = AudioFixture::Clip("MainMenuClip", 2.0);
  music.setLoop(true);
  rt.SetActiveScene(std::move(scene));
  auto& audio = rt.service<engine::AudioSystem>();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(audio.deviceOpening());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  rt.RunFrame(1.0 / 60);
  audio.WaitForDevice();
  ASSERT_NE(audio.mixer(), nullptr);
  EXPECT_EQ(audio.mixer()->playingChannels(), 1);
  EXPECT_EQ(audio.pendingVoices(), 0u);
}

// A run that ends before its first frame is over opens no device on the way out.
TEST_F(WindowedAudioTest, ARunEndedBeforeItsFirstFrameOpensNoDevice) {
  auto& audio = rt.service<engine::AudioSystem>();
  audio.FinishOpening();
  EXPECT_EQ(audio.mixer(), nullptr);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  rt.RunFrame(1.0 / 60);
  audio.FinishOpening();  // the opening begun at the end of that frame is waited for
  EXPECT_NE(audio.mixer(), nullptr);
}

// Clips made on first need (the game's synthesised sounds) may not be ready when a voice asks
// for them: the voice waits, keeping its changes, and starts in the frame its samples are there,
// in the order asked. One stopped meanwhile never sounds.
TEST_F(WindowedAudioTest, AVoiceWhoseClipIsStillBeingMadeStartsOnceItsSamplesAreThere) {
  auto& audio = rt.service<engine::AudioSystem>();
  audio.WaitForDevice();
  ASSERT_NE(audio.mixer(), nullptr);
  const auto later = [](const char* name) {
    return std::make_shared<const engine::AudioClip>(
        name, 44100, 1, 44100, [] { return std::vector<int16_t>(44100, 1000); });
  };
  const engine::AudioClipPtr tune = later("MainMenuClip"), click = later("GenericButtonClip"),
                             dropped = later("Grab");
  const engine::VoiceId music = audio.StartVoice(tune, 1.0f, false);
  audio.SetVoiceLoop(music, true);
  audio.StartVoice(click, 1.0f, false);
  audio.StopVoice(audio.StartVoice(dropped, 1.0f, false));
  const engine::VoiceId ready = audio.StartVoice(AudioFixture::Clip("PlaceFood", 1.0), 1.0f, false);
  EXPECT_TRUE(audio.IsSounding(music));  // the recorder has it from the moment it was asked for
  EXPECT_EQ(audio.mixer()->playingChannels(), 1);  // only the ready clip
  EXPECT_EQ(audio.pendingVoices(), 2u);

  rt.RunFrame(1.0 / 60);
  EXPECT_EQ(audio.mixer()->playingChannels(), 1);
  click->Make();
  dropped->Make();
  rt.RunFrame(1.0 / 60);
  EXPECT_EQ(audio.mixer()->playingChannels(), 2);
  tune->Make();
  rt.RunFrame(1.0 / 60);
  EXPECT_EQ(audio.mixer()->playingChannels(), 3);
  EXPECT_EQ(audio.pendingVoices(), 0u);
  // The music kept the loop it was given while it waited: it outlasts its one second.
  audio.StopVoice(ready);
  std::this_thread::sleep_for(std::chrono::milliseconds(1300));
  rt.RunFrame(1.0 / 60);
  EXPECT_EQ(audio.mixer()->playingChannels(), 1);
}

TEST(AudioFallback, WithoutADeviceAWindowRunRecordsButPlaysNothing) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Log::Clear();
  engine::Runtime rt{engine::RuntimeOptions{.headless = false}};
  auto& audio = rt.service<engine::AudioSystem>();
  audio.WaitForDevice();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(audio.mixer(), nullptr);
  auto lines = engine::Log::Lines().lines;
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot start SDL audio"), std::string::npos) << lines[0];
  auto scene = std::make_unique<engine::Scene>("Fixture");
  auto& music = scene->Create("SoundManager").AddComponent<engine::AudioSource>();
  music.clip = AudioFixture::Clip("MainMenuClip", 1.0);
  rt.SetActiveScene(std::move(scene));
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(audio.events(0).events.size(), 1u);
}

TEST(AudioHeadless, AHeadlessRunNeverOpensADevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::Runtime rt;
  EXPECT_EQ(rt.service<engine::AudioSystem>().mixer(), nullptr);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
