/*
 * Checks the synthesised clips: their names and lengths, when their samples are made, how loud
 * they are and whether their pitch fits what they stand for. Measuring tests take clips from the
 * shared set, turn them into floats with SamplesOf and pass them to Peak or CrossingRate. Tests
 * about when or how samples get made build a set of their own, because clips of the shared one may
 * already be filled by an earlier test.
 */
#include "content/sounds/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/audio/AudioClipsSource.h"

namespace {

using Samples = std::vector<float>;

Samples SamplesOf(const engine::AudioClip& clip) {
  Samples out;
  // Maps the 16-bit range to -1.0 up to just under 1.0, the scale on which the limits below are
  // given.
  for (int16_t s : clip.samples()) out.push_back(s / 32768.0f);
  return out;
}

float Peak(const Samples& s) {
  float peak = 0.0f;
  for (float v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

// Upward zero crossings per second between two fractions of the clip: about the pitch of a tone,
// and high for hiss.
double CrossingRate(const Samples& s, double from = 0.25, double to = 0.75) {
  // Starts at 1 at the lowest, because the loop reads s[i - 1] and some callers pass 0.0 as from.
  const size_t begin = std::max<size_t>(1, static_cast<size_t>(s.size() * from));
  const size_t end = static_cast<size_t>(s.size() * to);
  int count = 0;
  for (size_t i = begin; i < end; ++i)
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++count;
  // For a 2 s tone of 440 Hz the default range runs from sample 22050 to 66150, which is one
  // second, so about 440 crossings give a rate of about 440.
  return count / (static_cast<double>(end - begin) / 44100.0);
}

// Made once: synthesis is what boot pays for, not something to repeat in every test.
const content::sounds::GameSounds& Sounds() {
  static const content::sounds::GameSounds sounds;
  return sounds;
}

Samples Of(std::string_view name) {
  engine::AudioClipPtr clip = Sounds().Find(name);
  // A fatal assertion cannot be used in a function that returns a value, so a missing clip is
  // reported here and the caller goes on with no samples.
  EXPECT_NE(clip, nullptr) << name;
  return clip ? SamplesOf(*clip) : Samples{};
}

TEST(GameSounds, MakesOneMonoClipPerCatalogueFieldNamedAfterIt) {
  const auto fields = game::AudioClipsSource::ClipFields();
  // Fatal, as the loop indexes both lists with the same i.
  ASSERT_EQ(Sounds().clips().size(), fields.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    const engine::AudioClip& clip = *Sounds().clips()[i];
    EXPECT_EQ(clip.name(), fields[i].name);
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_EQ(clip.sampleRate(), 44100);
  }
  EXPECT_EQ(Sounds().Find("NoSuchClip"), nullptr);
}

// A scene takes the clips without waiting for synthesis: they are there, with the length each
// recipe makes, before any sample is. A declared length that is wrong is refused when made.
TEST(GameSounds, TheClipsHaveTheirRecipesLengthsBeforeAnySampleIsMade) {
  const content::sounds::GameSounds fresh;
  for (const auto& clip : fresh.clips()) EXPECT_FALSE(clip->ready()) << clip->name();
  EXPECT_DOUBLE_EQ(fresh.Find("MainMenuClip")->lengthSeconds(), 8.0);  // 16 beats at 120 bpm
  for (const auto& clip : fresh.clips()) {
    // Read before Make, so this is the promised length and not one measured from finished samples.
    const size_t declared = clip->frames();
    ASSERT_NO_THROW(clip->Make()) << clip->name();
    EXPECT_EQ(clip->samples().size(), declared) << clip->name();
  }
}

TEST(GameSounds, StartMakingMakesEveryClipInTheBackground) {
  content::sounds::GameSounds sounds;
  sounds.StartMaking();
  sounds.StartMaking();  // a second call starts nothing more
  // The clips are made on other threads, so the test polls their ready flags and gives up after 30
  // s instead of hanging.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  auto allReady = [&] {
    return std::all_of(sounds.clips().begin(), sounds.clips().end(),
                       [](const engine::AudioClipPtr& clip) { return clip->ready(); });
  };
  while (!allReady() && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(allReady());
  // The way a clip is made must not change it: the background result equals the one from the
  // shared set.
  EXPECT_EQ(sounds.Find("CowMuh")->samples(), Sounds().Find("CowMuh")->samples());
}

// Leaving while the sounds are being made waits only for the clips in hand.
TEST(GameSounds, ASetLeftWhileMakingStopsItsMakers) {
  const auto start = std::chrono::steady_clock::now();
  {
    // The inner block ends the set's life straight after StartMaking, so the time measured below
    // includes its destructor.
    content::sounds::GameSounds sounds;
    sounds.StartMaking();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(GameSounds, FillCatalogueSetsEveryFieldToItsOwnClip) {
  engine::Runtime rt;
  auto scene = std::make_unique<engine::Scene>("Fixture");
  auto& catalogue = scene->Create("Sounds").AddComponent<game::AudioClipsSource>();
  // Moving the pointer does not move the scene, so the catalogue reference stays good.
  rt.SetActiveScene(std::move(scene));
  Sounds().FillCatalogue(catalogue);
  for (const auto& field : game::AudioClipsSource::ClipFields()) {
    const engine::AudioClipPtr& clip = catalogue.*(field.member);
    ASSERT_NE(clip, nullptr) << field.name;
    EXPECT_EQ(clip->name(), field.name);
  }
}

TEST(GameSounds, EveryClipIsAudibleAndUnclipped) {
  for (const auto& clip : Sounds().clips()) {
    const float peak = Peak(SamplesOf(*clip));
    EXPECT_GT(peak, 0.5f) << clip->name();
    EXPECT_LT(peak, 0.95f) << clip->name();
  }
}

TEST(GameSounds, EffectsFadeOutInsteadOfStoppingWithAClick) {
  for (const auto& clip : Sounds().clips()) {
    // The two tunes loop and may end at any level; their seam has its own test below.
    if (clip->name() == "MainMenuClip" || clip->name() == "GamePlayClip") continue;
    const Samples s = SamplesOf(*clip);
    EXPECT_LT(std::abs(s.back()), 0.01f) << clip->name();
    EXPECT_LT(std::abs(s.front()), 0.01f) << clip->name();
  }
}

TEST(GameSounds, TheTwoTunesAreDifferentSeamlessLoops) {
  const Samples menu = Of("MainMenuClip");
  const Samples level = Of("GamePlayClip");
  for (const Samples* tune : {&menu, &level}) {
    const double seconds = tune->size() / 44100.0;
    EXPECT_GE(seconds, 6.0);
    EXPECT_LE(seconds, 12.0);
    // The end runs into the start without a jump.
    EXPECT_LT(std::abs(tune->back() - tune->front()), 0.05f);
  }
  // A different number of samples is enough to show that they are not the same tune.
  EXPECT_NE(menu.size(), level.size());
}

// Limits for one clip, where 0 and 1e9 leave the crossing rate open on that side.
struct Character {
  const char* clip;
  double minSeconds;
  double maxSeconds;
  double minCrossings;  // per second, in the middle of the clip
  double maxCrossings;
};

class GameSoundCharacter : public testing::TestWithParam<Character> {};

TEST_P(GameSoundCharacter, SoundsLikeWhatItIs) {
  const Character& c = GetParam();
  const Samples s = Of(c.clip);
  const double seconds = s.size() / 44100.0;
  EXPECT_GE(seconds, c.minSeconds);
  EXPECT_LE(seconds, c.maxSeconds);
  // Only the middle half is measured, which keeps the attack and the fade-out from shifting the
  // rate.
  const double rate = CrossingRate(s);
  EXPECT_GE(rate, c.minCrossings);
  EXPECT_LE(rate, c.maxCrossings);
}

// The two looping tunes are left out. The last argument names each case after its clip, so the
// names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Clips, GameSoundCharacter,
    testing::Values(Character{"GenericButtonClip", 0.01, 0.1, 0, 1e9},    // a short click
                    Character{"typewritterEfect", 0.01, 0.1, 4000, 1e9},  // a papery tick
                    Character{"CowMuh", 0.8, 2.0, 80, 250},               // a low voice
                    Character{"WhistleBlow", 0.5, 1.5, 2600, 3200},       // a shrill 2.9 kHz note
                    Character{"RunningWater", 1.0, 3.0, 1000, 5000},      // rushing, bubbling
                    Character{"EggFring", 1.0, 3.0, 8000, 1e9},           // hiss
                    Character{"CleanDirt", 0.5, 1.5, 4000, 1e9},          // bristles
                    Character{"DoorOpen", 0.6, 2.0, 0, 400},              // a low creak
                    Character{"CutCrop", 0.1, 0.5, 8000, 1e9},            // a swish
                    Character{"PlaceFood", 0.1, 0.6, 0, 1500},            // a dull plop
                    Character{"TroughtStick", 0.2, 0.8, 2000, 1e9},       // air
                    Character{"Grab", 0.05, 0.3, 0, 1e9},
                    Character{"LockedButton", 0.1, 0.5, 0, 400},
                    Character{"PlayButtonClick", 0.2, 1.0, 0, 1e9},
                    Character{"LevelSuccessClip", 1.0, 3.0, 0, 1e9},
                    Character{"LevelFailedClip", 1.0, 3.0, 0, 1e9}),
    [](const auto& info) { return std::string(info.param.clip); });

TEST(GameSounds, TheFailedTuneFallsAndTheWonTuneRises) {
  const Samples failed = Of("LevelFailedClip");
  // The opening tenth is compared with the stretch from 50 to 70 percent, and the later one has to
  // be lower.
  EXPECT_GT(CrossingRate(failed, 0.0, 0.1), CrossingRate(failed, 0.5, 0.7));
  const Samples won = Of("LevelSuccessClip");
  // Narrower windows, early in the clip: in 2 s they would be the first 0.1 s and the span from
  // 0.3 to 0.4 s.
  EXPECT_LT(CrossingRate(won, 0.0, 0.05), CrossingRate(won, 0.15, 0.2));
}

TEST(GameSounds, AreTheSameOnEveryRun) {
  const content::sounds::GameSounds again;
  // Samples are compared exactly, so a random source that differs between sets would fail here.
  for (size_t i = 0; i < again.clips().size(); ++i)
    EXPECT_EQ(again.clips()[i]->samples(), Sounds().clips()[i]->samples())
        << again.clips()[i]->name();
}

}  // namespace
