#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/WorldImpl.h"

// Sweep-and-slide movement of the character capsule: Bullet sweeps the capsule along each leg of
// the move; at a hit the rest of the leg is turned along the surface.

namespace engine::physics_detail {
namespace {
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kTinyMove = 1e-5f;
// Surfaces met at a grazing angle (or moved away from) do not stop the sweep.
constexpr float kGrazing = 1e-3f;
// Overlaps shallower than this are left alone: the skin keeps the capsule clear of them anyway.
constexpr float kPenetrationSlop = 1e-3f;
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr float kSurfaceProbeInset = 0.02f;
constexpr float kSurfaceProbeHeight = 0.05f;

glm::vec3 Horizontal(const glm::vec3& v) {
  return {v.x, 0.0f, v.z};
}

// Whether a collider counts as an obstacle for the character: solid, in this world, and not
// part of the character's own object tree (the tools it carries).
bool Blocks(const ColliderProxy* other, const ColliderProxy& self) {
  return other && !other->trigger && other != &self &&
         !IsWithin(other->collider->gameObject(), self.collider->gameObject());
}

bool CanBlock(const btBroadphaseProxy* proxy, const ColliderProxy& self) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  return object != self.object.get() && object->hasContactResponse() &&
         proxy->m_collisionFilterMask != 0;
}

struct SweepHit {
  float distance = 0.0f;  // along the sweep, to first contact
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // away from the obstacle
  ColliderProxy* other = nullptr;
  const btCollisionObject* object = nullptr;
};

// A ray that sees one Bullet object only.
class SurfaceRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  SurfaceRay(const btCollisionObject* only, const btVector3& from, const btVector3& to)
      : ClosestRayResultCallback(from, to), only_(only) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_clientObject == only_;
  }

 private:
  const btCollisionObject* only_;
};

class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  SweepCallback(const WorldImpl& world, const ColliderProxy& self, const btVector3& from,
                const btVector3& to)
      : ClosestConvexResultCallback(from, to),
        world_(world),
        self_(self),
        direction_((to - from).normalized()) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return CanBlock(proxy, self_); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (normal.dot(direction_) > -kGrazing) return m_closestHitFraction;
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* other = world_.Resolve(r.m_hitCollisionObject, part);
    if (!Blocks(other, self_)) return m_closestHitFraction;
    hit = other;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }

  ColliderProxy* hit = nullptr;

 private:
  const WorldImpl& world_;
  const ColliderProxy& self_;
  btVector3 direction_;
};

class PenetrationCallback : public btCollisionWorld::ContactResultCallback {
 public:
  PenetrationCallback(const WorldImpl& world, const ColliderProxy& self)
      : world_(world), self_(self) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return CanBlock(proxy, self_); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > -kPenetrationSlop) return 0;
    const bool selfFirst = w0->getCollisionObject() == self_.object.get();
    const btCollisionObject* otherObject =
        selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderProxy* other = world_.Resolve(otherObject, selfFirst ? index1 : index0);
    if (!Blocks(other, self_)) return 0;
    // The normal lies on the second object and points at the first.
    const glm::vec3 normal = ToGlm(selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
    push += normal * -cp.getDistance();
    hits.push_back({Ref<Collider>(other->collider), ToGlm(cp.getPositionWorldOnB()), normal});
    return 0;
  }

  glm::vec3 push{0.0f};
  std::vector<CharacterHit> hits;

 private:
  const WorldImpl& world_;
  const ColliderProxy& self_;
};

// One Move of one character.
class Motor {
 public:
  Motor(const WorldImpl& world, btCollisionWorld& bullet, ColliderProxy& self,
        const CharacterController& controller)
      : world_(world),
        bullet_(bullet),
        self_(self),
        skin_(std::max(0.0f, controller.skinWidth)),
        minWalkableY_(std::cos(glm::radians(std::clamp(controller.slopeLimit, 0.0f, 90.0f)))) {}

  bool Walkable(const glm::vec3& normal) const { return normal.y >= minWalkableY_ - 1e-4f; }

  std::optional<SweepHit> Sweep(const glm::vec3& from, const glm::vec3& to) const {
    if (glm::distance(from, to) < kTinyMove) return std::nullopt;
    const btTransform start(btQuaternion::getIdentity(), ToBt(from));
    const btTransform end(btQuaternion::getIdentity(), ToBt(to));
    SweepCallback callback(world_, self_, start.getOrigin(), end.getOrigin());
    bullet_.convexSweepTest(static_cast<const btConvexShape*>(self_.shape.get()), start, end,
                            callback);
    if (!callback.hit) return std::nullopt;
    SweepHit hit;
    hit.distance = callback.m_closestHitFraction * glm::distance(from, to);
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    hit.other = callback.hit;
    hit.object = callback.m_hitCollisionObject;
    return hit;
  }

  // The rounded bottom of the capsule meets a ledge's edge at a slant; what it stands on is the
  // face beyond the edge. A short ray just past the contact point finds that face's normal.
  glm::vec3 SurfaceUnder(const SweepHit& hit, const glm::vec3& capsuleCentre) const {
    glm::vec3 outward = Horizontal(hit.point - capsuleCentre);
    if (glm::length(outward) < kTinyMove) return hit.normal;
    outward = glm::normalize(outward) * kSurfaceProbeInset;
    const glm::vec3 from = hit.point + outward + kUp * kSurfaceProbeHeight;
    const glm::vec3 to = hit.point + outward - kUp * kSurfaceProbeHeight;
    SurfaceRay ray(hit.object, ToBt(from), ToBt(to));
    bullet_.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    return ray.hasHit() ? glm::normalize(ToGlm(ray.m_hitNormalWorld)) : hit.normal;
  }

  // Pushes the capsule out of solid shapes that moved into it.
  glm::vec3 Depenetrate(glm::vec3 position) {
    for (int i = 0; i < kDepenetrationIterations; ++i) {
      Place(position);
      PenetrationCallback callback(world_, self_);
      bullet_.contactTest(self_.object.get(), callback);
      Record(callback.hits);
      if (glm::length(callback.push) < kPenetrationSlop) break;
      position += callback.push;
    }
    return position;
  }

  // Moves as far as it can along `motion`, turning along each surface met. `walking`: steep
  // surfaces act as upright walls, so the slide does not climb them.
  glm::vec3 Slide(glm::vec3 position, glm::vec3 motion, bool walking, CollisionFlags& flags) {
    const glm::vec3 wanted = motion;
    std::optional<glm::vec3> firstPlane;
    for (int i = 0; i < kSlideIterations; ++i) {
      const float length = glm::length(motion);
      if (length < kTinyMove) break;
      const glm::vec3 direction = motion / length;
      auto hit = Sweep(position, position + direction * (length + skin_));
      if (!hit) {
        position += motion;
        break;
      }
      const float travel = std::max(0.0f, hit->distance - skin_);
      position += direction * std::min(travel, length);
      Record(*hit);
      flags = flags | Side(hit->normal);

      glm::vec3 plane = hit->normal;
      if (walking && !Walkable(plane)) {
        lowestBlock = std::min(lowestBlock, hit->point.y);
        plane = Horizontal(plane);
        if (glm::length(plane) < kTinyMove) break;
        plane = glm::normalize(plane);
      }
      motion = direction * std::max(0.0f, length - travel);
      if (walking && Walkable(plane)) {
        // Walkable ground: keep the ground covered, rising or sinking along it.
        const glm::vec3 flat = Horizontal(motion);
        motion = flat - kUp * (glm::dot(plane, flat) / plane.y);
      } else {
        motion -= plane * glm::dot(motion, plane);
      }
      if (firstPlane && glm::dot(motion, *firstPlane) < 0.0f) {
        // In a crease between two surfaces: only along the crease is free.
        const glm::vec3 crease = glm::cross(*firstPlane, plane);
        const float creaseLength = glm::length(crease);
        if (creaseLength < kTinyMove) break;
        const glm::vec3 along = crease / creaseLength;
        motion = along * glm::dot(motion, along);
      }
      if (!firstPlane) firstPlane = plane;
      if (glm::dot(motion, wanted) <= 0.0f) break;  // never bounce back
    }
    return position;
  }

  // Lowers the capsule by `drop` (plus a probe for the ground just below). Returns whether it
  // ends standing on walkable ground, and where it touches that ground.
  bool Settle(glm::vec3& position, float drop, CollisionFlags& flags, glm::vec3& groundPoint) {
    const float probe = drop + 2.0f * skin_ + kTinyMove;
    auto hit = Sweep(position, position - kUp * probe);
    if (!hit) {
      position -= kUp * drop;
      return false;
    }
    const float travel = std::max(0.0f, hit->distance - skin_);
    const glm::vec3 landing = position - kUp * std::min(travel, drop);
    if (!Walkable(hit->normal) && !Walkable(SurfaceUnder(*hit, landing))) {
      position = Slide(position, -kUp * drop, false, flags);
      return false;
    }
    position -= kUp * std::min(travel, drop);
    Record(*hit);
    flags = flags | CollisionFlags::Below;
    groundPoint = hit->point;
    return true;
  }

  // Straight up or down until something is in the way; returns the distance covered.
  float Rise(glm::vec3& position, float height) {
    auto hit = Sweep(position, position + kUp * (height + skin_));
    const float travel = hit ? std::clamp(hit->distance - skin_, 0.0f, height) : height;
    position += kUp * travel;
    return travel;
  }

  CollisionFlags Side(const glm::vec3& normal) const {
    if (Walkable(normal)) return CollisionFlags::Below;
    if (normal.y < -0.7f) return CollisionFlags::Above;
    return CollisionFlags::Sides;
  }

  void Place(const glm::vec3& position) {
    self_.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
  }

  std::vector<CharacterHit> hits;
  // Height of the lowest contact that stopped a walk, as a wall would.
  float lowestBlock = std::numeric_limits<float>::infinity();

 private:
  void Record(const SweepHit& hit) {
    hits.push_back({Ref<Collider>(hit.other->collider), hit.point, hit.normal});
  }
  void Record(const std::vector<CharacterHit>& more) {
    hits.insert(hits.end(), more.begin(), more.end());
  }

  const WorldImpl& world_;
  btCollisionWorld& bullet_;
  ColliderProxy& self_;
  float skin_;
  float minWalkableY_;
};

struct Outcome {
  glm::vec3 position{0.0f};
  CollisionFlags flags = CollisionFlags::None;
  bool grounded = false;
  glm::vec3 groundPoint{0.0f};
  float lowestBlock = std::numeric_limits<float>::infinity();
  std::vector<CharacterHit> hits;
};

// Adds hits on colliders not yet in the list (many moves may come between two steps).
void KeepHits(std::vector<CharacterHit>& list, const std::vector<CharacterHit>& more) {
  for (const CharacterHit& hit : more) {
    const Collider* other = hit.other.get();
    if (!other) continue;
    auto same = [&](const CharacterHit& h) { return h.other.get() == other; };
    if (std::none_of(list.begin(), list.end(), same)) list.push_back(hit);
  }
}

// One way of doing the move: optionally lifted by `climb` first (to walk onto a step).
Outcome Attempt(const WorldImpl& world, btCollisionWorld& bullet, ColliderProxy& self,
                const CharacterController& cc, const glm::vec3& start, const glm::vec3& motion,
                float climb) {
  Motor motor(world, bullet, self, cc);
  Outcome out;
  glm::vec3 position = start;
  const float climbed = climb > 0.0f ? motor.Rise(position, climb) : 0.0f;
  position = motor.Slide(position, Horizontal(motion), true, out.flags);
  if (motion.y > 0.0f) position = motor.Slide(position, kUp * motion.y, false, out.flags);
  const float drop = climbed + std::max(0.0f, -motion.y);
  if (motion.y <= 0.0f)
    out.grounded = motor.Settle(position, drop, out.flags, out.groundPoint);
  else if (climbed > 0.0f)
    position -= kUp * climbed;
  out.position = position;
  out.lowestBlock = motor.lowestBlock;
  out.hits = std::move(motor.hits);
  return out;
}
}  // namespace

CollisionFlags WorldImpl::MoveCharacter(CharacterController& controller, const glm::vec3& motion,
                                        bool& grounded) {
  ColliderProxy* self = controller.proxy_;
  if (!self || !self->object) {
    grounded = false;
    return CollisionFlags::None;
  }
  SyncStandalone(*self);  // it may have been put somewhere or resized since the last step
  const glm::vec3 before = self->position;

  Motor motor(*this, *world_, *self, controller);
  const glm::vec3 start = motor.Depenetrate(before);
  Outcome result = Attempt(*this, *world_, *self, controller, start, motion, 0.0f);

  // Blocked while walking on the ground by something low enough to step onto: try again lifted
  // by the step height, and keep that if it gets further and lands on walkable ground.
  const float wantedRun = glm::length(Horizontal(motion));
  const float plainRun = glm::length(Horizontal(result.position - start));
  const float feet = start.y - self->spec.dims.y;
  const float stepTop = feet + controller.stepOffset + kTinyMove;
  if (controller.isGrounded() && controller.stepOffset > 0.0f && motion.y <= 0.0f &&
      wantedRun > kTinyMove && plainRun < wantedRun * 0.99f && result.lowestBlock <= stepTop) {
    Outcome stepped =
        Attempt(*this, *world_, *self, controller, start, motion, controller.stepOffset);
    // What it then stands on must be no higher than a step above where the feet were: standing
    // on a taller ledge's edge would let it climb the rest with the next step.
    const bool lowEnough = stepped.groundPoint.y <= stepTop;
    if (stepped.grounded && lowEnough &&
        glm::length(Horizontal(stepped.position - start)) > plainRun + kTinyMove)
      result = std::move(stepped);
  }

  Transform& transform = controller.transform();
  transform.setPosition(transform.position() + (result.position - before));
  self->position = WorldCentre(controller);
  motor.Place(self->position);
  world_->updateSingleAabb(self->object.get());
  self->awake = true;

  if (!self->movedSinceStep) {
    self->moveHits.clear();
    self->movedSinceStep = true;
  }
  KeepHits(self->moveHits, motor.hits);
  KeepHits(self->moveHits, result.hits);
  grounded = result.grounded;
  return result.flags;
}

}  // namespace engine::physics_detail
