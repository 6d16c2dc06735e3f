/*
 * Simulates particles step by step: those already out are aged, moved and recoloured, then the
 * number of new ones due is worked out and emitted. playTime_ measures the current play against
 * duration, and owed_ carries the fraction of a particle between steps; Play resets both before
 * the burst. Ageing goes on after emission ends, so particles left over run out their lives,
 * whereas disabling drops them at once.
 */
#include "engine/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void ParticleSystem::Awake() {
  random_.seed(static_cast<std::mt19937::result_type>(Runtime::current().random()()));
}

void ParticleSystem::OnEnable() {
  JoinAnimation();
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  LeaveAnimation();
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  playTime_ = 0.0f;
  owed_ = 0.0f;
  Emit(burstCount);
}

void ParticleSystem::AnimationTick(float deltaTime) {
  // Ageing comes first, so particles emitted in this step start at age 0 at the emitter.
  Age(deltaTime);
  if (!emitting_) return;
  float emitFor = deltaTime;
  // The last step emits just for the time left: with duration 5, playTime_ 4.9 and a step of 0.25,
  // emitFor is 0.1, which at a rate of 10 is one particle.
  if (!looping && playTime_ + deltaTime >= duration) {
    emitFor = std::max(0.0f, duration - playTime_);
    emitting_ = false;
  }
  playTime_ += deltaTime;
  owed_ += emissionRate * emitFor;
  // A hair of slack, so float rounding of the frame times does not lose a particle at a whole
  // count.
  const int due = static_cast<int>(std::floor(owed_ + 1e-3f));
  owed_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Age(float deltaTime) {
  for (LiveParticle& p : particles_) {
    p.age += deltaTime;
    p.velocity += gravity * deltaTime;
    p.position += p.velocity * deltaTime;
    const float life = p.lifetime > 0.0f ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
    p.colour = glm::mix(startColor, endColor, life);
    p.size = startSize * glm::mix(1.0f, endSizeScale, life);
  }
  std::erase_if(particles_, [](const LiveParticle& p) { return p.age >= p.lifetime; });
}

glm::vec3 ParticleSystem::RandomDirection() {
  // Uniform over the cap of the cone around +Y.
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const float cosSpread = std::cos(glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)));
  // Equal slices of height on a sphere have equal area, so an even y between cosSpread and 1
  // spreads directions evenly; an even angle would crowd them around the axis. At 90 degrees y
  // runs from 0 to 1, the upper half.
  const float y = 1.0f - unit(random_) * (1.0f - cosSpread);
  const float phi = unit(random_) * 2.0f * glm::pi<float>();
  const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
  return {r * std::cos(phi), y, r * std::sin(phi)};
}

void ParticleSystem::Emit(int count) {
  const Transform& t = transform();
  const glm::vec3 origin = t.position();
  const glm::quat rotation = t.rotation();
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Particles over maxParticles are dropped, not owed to a later step.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    LiveParticle p;
    const glm::vec3 direction = rotation * RandomDirection();
    // Volume grows with the cube of the radius, so the cube root keeps particles from bunching at
    // the centre.
    const float reach = shapeRadius * std::cbrt(unit(random_));
    p.position = origin + direction * reach;
    p.velocity = direction * startSpeed;
    p.colour = startColor;
    p.size = startSize;
    p.lifetime = startLifetime;
    particles_.push_back(p);
  }
}

}  // namespace engine
