#include "engine/core/GameObject.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics_detail {
namespace {
// Contact points closer than this count as touching: resting bodies hover around zero.
constexpr float kTouchDistance = 0.005f;

bool IsDynamicBody(const ColliderProxy& p) {
  return p.body && !p.body->build.kinematic;
}

// Shapes of one object, or of one body, are one thing and never pair with each other.
bool MayPair(const ColliderProxy& a, const ColliderProxy& b) {
  if (&a == &b || &a.collider->gameObject() == &b.collider->gameObject()) return false;
  return !(a.body && a.body == b.body);
}

bool ReportsCollision(const ColliderProxy& a, const ColliderProxy& b) {
  return IsDynamicBody(a) || IsDynamicBody(b) || a.isCharacter || b.isCharacter;
}

// A standalone shape, or a body made of one.
bool SingleShape(const btCollisionObject* object) {
  if (object->getUserIndex() != kOwnerBody) return true;
  return static_cast<const BodyProxy*>(object->getUserPointer())->children.size() <= 1;
}
}  // namespace

void WorldImpl::GatherTouches(std::vector<Touch>& touches) const {
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const ColliderProxy* lastA = nullptr;
    const ColliderProxy* lastB = nullptr;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& point = m->getContactPoint(j);
      if (point.getDistance() > kTouchDistance) continue;
      ColliderProxy* a = Resolve(m->getBody0(), point.m_index0);
      ColliderProxy* b = Resolve(m->getBody1(), point.m_index1);
      if (a == lastA && b == lastB) continue;  // more points of a pair already taken
      lastA = a;
      lastB = b;
      if (!a || !b || !MayPair(*a, *b)) continue;
      const bool trigger = a->trigger || b->trigger;
      if (!trigger && !ReportsCollision(*a, *b)) continue;
      const glm::vec3 where =
          ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
      // Bullet's normal lies on B and points at A.
      touches.push_back(MakeTouch(a, b, trigger, where, ToGlm(point.m_normalWorldOnB)));
      // Between two single shapes the rest of the points can only name the same pair.
      if (SingleShape(m->getBody0()) && SingleShape(m->getBody1())) break;
    }
  }
  for (const auto& proxy : colliders_) {
    if (!proxy->isCharacter) continue;
    for (const CharacterHit& hit : proxy->moveHits) {
      const Collider* other = hit.other.get();
      if (!other || other->world_ != &owner_ || !other->proxy_) continue;
      if (!MayPair(*proxy, *other->proxy_)) continue;
      touches.push_back(
          MakeTouch(proxy.get(), other->proxy_, other->proxy_->trigger, hit.point, hit.normal));
    }
  }
}

void WorldImpl::Deliver(const std::vector<ContactEvent>& events) {
  // Calls go out only while both colliders are still in this world and alive: a handler may
  // disable, deactivate or destroy either side (or anything else) at any time.
  auto inWorld = [&](const Ref<Collider>& ref) {
    const Collider* c = ref.get();
    return c && c->world_ == &owner_ && c->isActiveAndEnabled() && !c->gameObject().destroyed();
  };
  auto send = [&](const Ref<Collider>& self, const Ref<Collider>& other, auto&& call) {
    // By index, with the object's life token checked before every look: a handler may add
    // components (they hear the call too), switch them off, or even tear the scene down.
    GameObject& object = self->gameObject();
    const std::weak_ptr<char> alive = object.lifetime().watch();
    for (size_t i = 0; !alive.expired() && i < object.components().size(); ++i) {
      Component* component = object.components()[i].get();
      Collider* otherCollider = other.get();
      if (!otherCollider || !component->isActiveAndEnabled() || object.destroyed()) continue;
      call(*component, *otherCollider);
    }
  };

  for (const ContactEvent& e : events) {
    for (int side = 0; side < 2; ++side) {
      if (!inWorld(e.a) || !inWorld(e.b)) break;
      const Ref<Collider>& self = side == 0 ? e.a : e.b;
      const Ref<Collider>& other = side == 0 ? e.b : e.a;
      switch (e.call) {
        case ContactCall::TriggerEnter:
          send(self, other, [](Component& c, Collider& o) { c.OnTriggerEnter(o); });
          break;
        case ContactCall::TriggerStay:
          send(self, other, [](Component& c, Collider& o) { c.OnTriggerStay(o); });
          break;
        case ContactCall::TriggerExit:
          send(self, other, [](Component& c, Collider& o) { c.OnTriggerExit(o); });
          break;
        case ContactCall::CollisionEnter: {
          const glm::vec3 normal = side == 0 ? e.normalOnA : -e.normalOnA;
          send(self, other, [&](Component& c, Collider& o) {
            Collision collision{&o, &o.gameObject(), e.point, normal};
            c.OnCollisionEnter(collision);
          });
          break;
        }
      }
    }
  }
}

}  // namespace engine::physics_detail
