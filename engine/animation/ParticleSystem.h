#pragma once
#include <glm/glm.hpp>
#include <random>
#include <vector>

#include "engine/animation/AnimationSystem.h"

namespace engine {

// One live particle, in world space.
struct LiveParticle {
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec4 colour{1.0f};
  float size = 0.1f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

// Emits particles from its object's position while playing: emissionRate a second plus
// burstCount at the start of each play, sent out within spreadAngle degrees of the object's up
// direction from a sphere of shapeRadius. Particles fade from startColor to endColor and grow
// from startSize to startSize × endSizeScale over their life, fall with gravity, and die at
// their lifetime. Stop ends the emission; the particles out live on. Steps in game time; the
// directions come from a random source seeded by the runtime's, so runs repeat exactly.
// The renderer reads particles().
class ParticleSystem : public Animated {
  ENGINE_COMPONENT(ParticleSystem)
 public:
  float duration = 5.0f;  // seconds of emission per play, unless looping
  bool looping = true;
  bool playOnAwake = true;  // plays whenever the component becomes enabled
  float emissionRate = 10.0f;
  int burstCount = 0;
  int maxParticles = 1000;

  float startLifetime = 1.0f;
  float startSpeed = 1.0f;
  float startSize = 0.1f;
  float endSizeScale = 1.0f;
  glm::vec4 startColor{1.0f};
  glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
  glm::vec3 gravity{0.0f};
  float shapeRadius = 0.0f;
  float spreadAngle = 25.0f;

  void Play();
  void Stop() { emitting_ = false; }
  void Clear() { particles_.clear(); }
  // Sends out count particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return emitting_; }
  // Playing, or particles still out.
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  const std::vector<LiveParticle>& particles() const { return particles_; }

  void AnimationTick(float deltaTime) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Age(float deltaTime);
  glm::vec3 RandomDirection();

  std::vector<LiveParticle> particles_;
  std::mt19937 random_;
  bool emitting_ = false;
  float playTime_ = 0.0f;
  float owed_ = 0.0f;  // fraction of a particle carried to the next step
};

}  // namespace engine
