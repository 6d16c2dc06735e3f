#pragma once
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/detail/Shapes.h"

namespace engine {
class Collider;
class Rigidbody;
class VehicleDrive;
class GameObject;
}  // namespace engine

namespace engine::physics_detail {

struct BodyProxy;

constexpr float kMinMass = 1e-3f;  // a dynamic body needs some mass to be simulated

// A Bullet object's user index says what its user pointer is.
enum OwnerKind : int { kOwnerNone = -1, kOwnerCollider = 1, kOwnerBody = 2 };

// Broadphase groups. Static shapes and kinematic bodies do not pair with each other: nothing
// would come of it but work.
namespace group {
constexpr int kDynamic = 1;
constexpr int kStatic = 2;
constexpr int kKinematic = 4;
constexpr int kTrigger = 16;
constexpr int kCharacter = 32;
constexpr int kAll = -1;
constexpr int kMovedByOthers = kDynamic | kTrigger | kCharacter;  // mask of static and kinematic
}  // namespace group

struct CharacterHit {
  Ref<Collider> other;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // towards the character
};

// The world's record of one registered collider.
struct ColliderProxy {
  Collider* collider = nullptr;
  std::weak_ptr<char> life;  // the collider's
  uint64_t order = 0;        // registration order; pairs are keyed by it
  size_t index = 0;          // place in the world's list
  bool isCharacter = false;
  bool trigger = false;  // isTrigger as the Bullet side was made

  ShapeSpec spec;
  std::unique_ptr<btCollisionShape> shape;

  // Either a Bullet object of its own (static shape, trigger zone, character) ...
  std::unique_ptr<btCollisionObject> object;
  glm::vec3 position{0.0f};  // pose handed to that object
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool awake = true;  // moved since the last step: Bullet must look at its pairs again
  // ... or one part of a rigid body's compound shape.
  BodyProxy* body = nullptr;
  int childIndex = -1;

  size_t chainSignature = 0;  // the parent chain when the attachment was worked out

  // Characters: what the last Move ran into; replaced by the first Move after a step.
  std::vector<CharacterHit> moveHits;
  bool movedSinceStep = false;
};

// One part of a body's compound shape, as it was built.
struct BodyPart {
  ShapeSpec spec;
  glm::vec3 position{0.0f};  // relative to the body's object, unscaled metres
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool operator==(const BodyPart&) const = default;
};

// The settings a body was built with; a change to any of them rebuilds it.
struct BodyBuild {
  float mass = 0.0f;
  bool kinematic = false;
  bool operator==(const BodyBuild&) const = default;
};

// The world's record of one registered Rigidbody.
// Per-step settings of a body, applied without a rebuild.
struct BodyTuning {
  bool gravity = true;
  float drag = 0.0f;
  float angularDrag = 0.0f;
  bool freezeRotation = false;
  bool operator==(const BodyTuning&) const = default;
};

struct BodyProxy {
  Rigidbody* rigidbody = nullptr;
  std::weak_ptr<char> life;
  uint64_t order = 0;
  size_t index = 0;
  std::vector<ColliderProxy*> children;  // the solid colliders that move with it
  std::vector<BodyPart> parts;           // as the compound was built, one per child
  // The body's shape when it is not simply its one part's: a compound, or empty for no parts.
  std::unique_ptr<btCollisionShape> compound;
  std::unique_ptr<btRigidBody> body;
  BodyBuild build;
  BodyTuning tuning;
  glm::vec3 position{0.0f};  // the transform's pose as of the last sync or write-back
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  bool wasActive = false;  // awake after the last step: its pose still needs writing back
};

// The world's record of one VehicleDrive.
struct VehicleProxy {
  VehicleDrive* drive = nullptr;
  std::weak_ptr<char> life;
  size_t index = 0;
  btRigidBody* chassis = nullptr;  // the body the rig was made for
  std::unique_ptr<btVehicleRaycaster> raycaster;
  std::unique_ptr<btRaycastVehicle> vehicle;
  std::vector<Ref<GameObject>> visuals;
};

}  // namespace engine::physics_detail
