/*
 * Answers ray queries against the Bullet world, giving either the nearest hit or all accepted hits
 * sorted by distance. MakeRay first turns origin, direction and range into a segment whose length
 * later converts Bullet's hit fractions to distances. During rayTest, Bullet calls the callback's
 * addSingleResult, which resolves the struck object and part to a collider proxy and filters it by
 * layer, trigger flag and starting point. What differs between the two callbacks is the fraction
 * they return, since that decides how far Bullet keeps looking.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics_detail {
namespace {
// "Infinitely" long rays stop here, far beyond any level, before float precision runs out.
constexpr float kLongestRay = 1e5f;

bool Accepts(const ColliderProxy& proxy, uint32_t layerMask, bool hitTriggers) {
  const int layer = proxy.collider->gameObject().layer;
  // The range check comes first because shifting a 32-bit mask by a negative amount or by 32 and
  // more is undefined. Layer 3 passes with mask 8, since 8 >> 3 is 1.
  if (layer < 0 || layer >= 32 || ((layerMask >> layer) & 1u) == 0) return false;
  return hitTriggers || !proxy.trigger;
}

// For a hit in a compound shape, Bullet passes the child's index in m_triangleIndex; without shape
// info there is no part to name, hence -1.
int PartOf(const btCollisionWorld::LocalRayResult& r) {
  return r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
}

// Bullet reports a ray that starts inside a shape as a hit at fraction 0: such a shape is not
// in the ray's way.
bool StartsInside(const btCollisionWorld::LocalRayResult& r) {
  return r.m_hitFraction <= 0.0f;
}

struct Ray {
  btVector3 from, to;
  float length = 0.0f;
};

bool MakeRay(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Ray& ray) {
  const float norm = glm::length(direction);
  // Written as negated comparisons so that NaN is refused along with zero directions and ranges
  // that are not positive.
  if (!(norm > 1e-8f) || !(maxDistance > 0.0f)) return false;
  ray.length = std::min(maxDistance, kLongestRay);
  ray.from = ToBt(origin);
  // Dividing by norm makes the range independent of the direction's length: direction (0, 0, 2)
  // with range 10 ends 10 units away, and a hit at fraction 0.25 lies at 2.5.
  ray.to = ToBt(origin + direction / norm * ray.length);
  return true;
}

class ClosestHit : public btCollisionWorld::ClosestRayResultCallback {
 public:
  ClosestHit(const WorldImpl& world, const Ray& ray, uint32_t layerMask, bool hitTriggers)
      : ClosestRayResultCallback(ray.from, ray.to),
        world_(world),
        layerMask_(layerMask),
        hitTriggers_(hitTriggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_collisionFilterMask != 0;  // shapeless bodies
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    ColliderProxy* proxy = world_.Resolve(r.m_collisionObject, PartOf(r));
    // Returning the fraction unchanged leaves the ray at its present length, so a rejected shape
    // does not hide those behind it.
    if (!proxy || StartsInside(r) || !Accepts(*proxy, layerMask_, hitTriggers_))
      return m_closestHitFraction;
    hit = proxy;
    // The base class stores point and normal and shortens the ray to this hit, so a later accepted
    // result replaces it only if it is no farther away.
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }

  ColliderProxy* hit = nullptr;

 private:
  const WorldImpl& world_;
  uint32_t layerMask_;
  bool hitTriggers_;
};

class EveryHit : public btCollisionWorld::RayResultCallback {
 public:
  EveryHit(const WorldImpl& world, const Ray& ray, uint32_t layerMask, bool hitTriggers)
      : world_(world), ray_(ray), layerMask_(layerMask), hitTriggers_(hitTriggers) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return proxy->m_collisionFilterMask != 0;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    ColliderProxy* proxy = world_.Resolve(r.m_collisionObject, PartOf(r));
    if (!proxy || StartsInside(r) || !Accepts(*proxy, layerMask_, hitTriggers_))
      return m_closestHitFraction;
    // A normal given in the object's own space is rotated into world space by the basis alone.
    const btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.collider = proxy->collider;
    hit.object = &proxy->collider->gameObject();
    hit.point = ToGlm(ray_.from.lerp(ray_.to, r.m_hitFraction));
    hit.normal = glm::normalize(ToGlm(normal));
    hit.distance = r.m_hitFraction * ray_.length;
    hits.push_back(hit);
    m_collisionObject = r.m_collisionObject;
    // The fraction stays at its initial 1, so the ray is never shortened and farther shapes are
    // still reported.
    return m_closestHitFraction;  // keep going
  }

  std::vector<RaycastHit> hits;

 private:
  const WorldImpl& world_;
  Ray ray_;
  uint32_t layerMask_;
  bool hitTriggers_;
};
}  // namespace

bool WorldImpl::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        RaycastHit& hit, uint32_t layerMask, bool hitTriggers) const {
  Ray ray;
  if (!MakeRay(origin, direction, maxDistance, ray)) return false;
  ClosestHit callback(*this, ray, layerMask, hitTriggers);
  world_->rayTest(ray.from, ray.to, callback);
  // On a miss the caller's `hit` is left untouched.
  if (!callback.hit) return false;
  hit.collider = callback.hit->collider;
  hit.object = &callback.hit->collider->gameObject();
  hit.point = ToGlm(callback.m_hitPointWorld);
  hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
  hit.distance = callback.m_closestHitFraction * ray.length;
  return true;
}

std::vector<RaycastHit> WorldImpl::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance, uint32_t layerMask,
                                              bool hitTriggers) const {
  Ray ray;
  if (!MakeRay(origin, direction, maxDistance, ray)) return {};
  EveryHit callback(*this, ray, layerMask, hitTriggers);
  world_->rayTest(ray.from, ray.to, callback);
  // Bullet reports hits in no distance order; the stable sort leaves equally distant ones as they
  // were reported.
  std::stable_sort(
      callback.hits.begin(), callback.hits.end(),
      [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
  // A member of a local object is not moved implicitly on return, so without std::move the vector
  // would be copied.
  return std::move(callback.hits);
}

}  // namespace engine::physics_detail
