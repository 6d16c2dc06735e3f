/*
 * Counts and inspects the live particles of one emitter as frames of 0.1 s run, to pin down when
 * it emits, how particles change with age and what ends them. The object starts inactive, so each
 * test can change the settings before activation, which starts the emission unless playOnAwake is
 * off.
 */
#include "AnimationFixture.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {
struct ParticleFixture : AnimationFixture {
  GameObject* dust = nullptr;
  ParticleSystem* system = nullptr;
  void SetUp() override {
    AnimationFixture::SetUp();
    dust = &GameObject::Create("dirtParticle");
    dust->SetActive(false);
    dust->transform().localPosition = {0, 1, 0};
    system = &dust->AddComponent<ParticleSystem>();
    system->emissionRate = 10.0f;
    system->startLifetime = 1.0f;
    system->startSpeed = 2.0f;
    system->spreadAngle = 0.0f;  // straight up
    system->startColor = {1, 1, 1, 1};
    system->endColor = {1, 1, 1, 0};
  }
};
}  // namespace

TEST_F(ParticleFixture, EmitsOverTimeAndStops) {
  dust->SetActive(true);  // plays on awake
  EXPECT_TRUE(system->isPlaying());
  Frames(5, 0.1);
  EXPECT_EQ(system->particles().size(), 5u);
  Frames(15, 0.1);
  // Twenty have come out in two seconds, but the first ten have outlived their one second.
  EXPECT_EQ(system->particles().size(), 10u) << "ten a second, living a second";

  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  EXPECT_TRUE(system->IsAlive());
  Frames(5, 0.1);
  EXPECT_EQ(system->particles().size(), 5u) << "the ones out live on";
  Frames(5, 0.1);
  EXPECT_TRUE(system->particles().empty());
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleFixture, ParticlesRiseFadeAndAge) {
  // Without steady emission the burst is all there is, and it is out on activation, before a frame
  // runs.
  system->emissionRate = 0.0f;
  system->burstCount = 3;
  system->endSizeScale = 3.0f;
  dust->SetActive(true);
  ASSERT_EQ(system->particles().size(), 3u);
  Frames(5, 0.1);
  for (const LiveParticle& p : system->particles()) {
    // Half of the one-second life is over: height 1 + 2 * 0.5 = 2, alpha halfway from 1 to 0, size
    // halfway from 1 to 3 times the start.
    EXPECT_NEAR(p.position.y, 1.0f + 2.0f * 0.5f, 1e-4f);
    EXPECT_NEAR(p.colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(p.size, system->startSize * 2.0f, 1e-5f);
  }
}

TEST_F(ParticleFixture, OneShotEmitsForItsDurationThenStopsByItself) {
  system->looping = false;
  system->duration = 1.0f;
  // Longer than the two seconds run below, so none dies and the count is all that was emitted.
  system->startLifetime = 5.0f;
  dust->SetActive(true);
  Frames(10, 0.1);
  EXPECT_FALSE(system->isPlaying());
  Frames(10, 0.1);
  EXPECT_EQ(system->particles().size(), 10u);
}

TEST_F(ParticleFixture, PlayAfterActivationWithoutPlayOnAwake) {
  system->playOnAwake = false;
  system->maxParticles = 4;
  dust->SetActive(true);
  Frames(10, 0.1);
  EXPECT_TRUE(system->particles().empty());
  system->Play();
  Frames(10, 0.1);
  EXPECT_EQ(system->particles().size(), 4u) << "capped by maxParticles";

  // Deactivating clears the particles at once, whereas Stop lets those already out live on.
  dust->SetActive(false);
  EXPECT_FALSE(system->isPlaying());
  EXPECT_TRUE(system->particles().empty());
}

TEST_F(ParticleFixture, StandsStillWithoutGameTime) {
  dust->SetActive(true);
  Frames(3, 0.1);
  Time::setTimeScale(0.0f);
  const auto before = system->particles();
  Frames(10, 0.1);
  ASSERT_EQ(system->particles().size(), before.size());
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(system->particles()[i].position, before[i].position);
}
