/*
 * Owns the Bullet world and the records that tie colliders, rigidbodies and vehicle drives to it.
 * A collider either stands alone with its own collision object or is a child of the nearest
 * registered body up its hierarchy; triggers and characters stand alone. Attach makes that choice,
 * and a change to a body's children ends in RebuildBody, which makes the Bullet body anew and
 * carries its velocity over. Shapes belong to the collider records, so whatever points at them
 * must go first. Resolve leads from a Bullet object back to its collider.
 */
#include "engine/physics/detail/WorldImpl.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleDrive.h"
#include "engine/physics/detail/Convert.h"

namespace engine::physics_detail {
namespace {
constexpr float kGravity = -9.81f;
constexpr int kSolverIterations = 6;

// Removes `item` from a list of owned records whose `index` field tracks their place.
template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& list, T* item) {
  // The last record fills the gap, so removal is cheap but the list order changes: taking index 1
  // out of four moves index 3 to 1. The pop destroys the item, so callers must be done with it.
  const size_t at = item->index;
  if (at + 1 != list.size()) {
    std::swap(list[at], list.back());
    list[at]->index = at;
  }
  list.pop_back();
}

// For spheres and capsules dims.x is the radius, which is never more than a capsule's half height.
float SmallestExtent(const ShapeSpec& spec) {
  if (spec.type == Collider::Shape::Box) return std::min({spec.dims.x, spec.dims.y, spec.dims.z});
  return spec.dims.x;
}
}  // namespace

// Hashes the addresses of the ancestors in order, leaving out the object itself. SyncAttachments
// compares it with the stored value to notice that an object, or something above it, got a new
// parent. A root object gives 0.
size_t ChainSignature(const GameObject& object) {
  size_t signature = 0;
  for (const GameObject* o = object.parent(); o; o = o->parent())
    signature = signature * 31 + std::hash<const void*>{}(o);
  return signature;
}

// The root counts as being within itself.
bool IsWithin(const GameObject& object, const GameObject& root) {
  for (const GameObject* o = &object; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

WorldImpl::WorldImpl(PhysicsWorld& owner) : owner_(owner) {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
  world_->setGravity(btVector3(0, kGravity, 0));
  // Six solver passes, as the common engines use by default: plenty for piles of farm things,
  // and the solver is the largest part of a busy step.
  world_->getSolverInfo().m_numIterations = kSolverIterations;
  // Bounds are refreshed where poses change (the sync, Move, active bodies), not for everything.
  world_->setForceUpdateAllAabbs(false);
}

WorldImpl::~WorldImpl() {
  // Rigs go first because their vehicles point at chassis bodies. A component may already be gone
  // by now, so its back pointers are cleared only while its lifetime watch has not expired.
  for (auto& rig : vehicles_) {
    DropRig(*rig);
    if (!rig->life.expired()) rig->drive->world_ = nullptr;
  }
  for (auto& body : bodies_) {
    if (body->body) world_->removeRigidBody(body->body.get());
    if (!body->life.expired()) {
      body->rigidbody->world_ = nullptr;
      body->rigidbody->proxy_ = nullptr;
    }
  }
  for (auto& proxy : colliders_) {
    DropStandalone(*proxy);
    if (!proxy->life.expired()) {
      proxy->collider->world_ = nullptr;
      proxy->collider->proxy_ = nullptr;
    }
  }
  vehicles_.clear();
  bodies_.clear();  // before the colliders: compounds point at their shapes
  colliders_.clear();
}

// ---- colliders ----

void WorldImpl::Add(Collider& collider) {
  if (collider.proxy_) return;
  auto proxy = std::make_unique<ColliderProxy>();
  proxy->collider = &collider;
  proxy->life = collider.lifetime().watch();
  proxy->order = nextOrder_++;
  proxy->index = colliders_.size();
  proxy->isCharacter = dynamic_cast<CharacterController*>(&collider) != nullptr;
  collider.world_ = &owner_;
  collider.proxy_ = proxy.get();
  colliders_.push_back(std::move(proxy));
  Attach(*colliders_.back());
}

void WorldImpl::Remove(Collider& collider) {
  ColliderProxy* proxy = collider.proxy_;
  if (!proxy) return;
  contacts_.Forget(proxy);
  // Must come before the record is destroyed: the body's compound may point at this proxy's shape,
  // and Detach rebuilds the body without it while the shape still exists.
  Detach(*proxy);
  collider.world_ = nullptr;
  collider.proxy_ = nullptr;
  SwapRemove(colliders_, proxy);
}

// Walks from the collider's own object upwards, so the nearest body wins. Rigidbodies that are not
// registered, or belong to another world, are passed over.
BodyProxy* WorldImpl::BodyFor(const Collider& collider) const {
  for (const GameObject* o = &collider.gameObject(); o; o = o->parent())
    for (Rigidbody* rb : o->GetComponents<Rigidbody>())
      if (rb->proxy_ && rb->world_ == &owner_) return rb->proxy_;
  return nullptr;
}

void WorldImpl::Attach(ColliderProxy& proxy) {
  const Collider& collider = *proxy.collider;
  proxy.trigger = !proxy.isCharacter && collider.isTrigger;
  proxy.chainSignature = ChainSignature(collider.gameObject());
  BodyProxy* body = proxy.trigger || proxy.isCharacter ? nullptr : BodyFor(collider);
  if (!body) {
    MakeStandalone(proxy);
    return;
  }
  proxy.body = body;
  body->children.push_back(&proxy);
  RebuildBody(*body);
}

void WorldImpl::Detach(ColliderProxy& proxy) {
  // Does nothing for a collider that is part of a body; the branch below does nothing for one that
  // stands alone.
  DropStandalone(proxy);
  if (BodyProxy* body = proxy.body) {
    std::erase(body->children, &proxy);
    proxy.body = nullptr;
    proxy.childIndex = -1;
    RebuildBody(*body);
  }
}

void WorldImpl::MakeStandalone(ColliderProxy& proxy) {
  const Collider& collider = *proxy.collider;
  proxy.spec = SpecFor(collider, proxy.isCharacter);
  proxy.shape = BuildShape(proxy.spec);
  proxy.position = WorldCentre(collider);
  proxy.rotation =
      proxy.isCharacter ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : collider.transform().rotation();

  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(proxy.shape.get());
  object->setWorldTransform(ToBt(proxy.position, proxy.rotation));
  object->setInterpolationWorldTransform(object->getWorldTransform());
  // Kinematic in Bullet's sense: moved by us, never by the solver; bodies touching one that
  // moved are woken.
  int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  if (proxy.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  // Resolve reads this pair: the index tells which type of record the pointer has to be cast to.
  object->setUserPointer(&proxy);
  object->setUserIndex(kOwnerCollider);

  // Bullet tests a pair only if each side's mask accepts the other's group, so what is set here
  // also limits what triggers and characters can meet.
  int groupBits = group::kStatic;
  int mask = group::kMovedByOthers;
  if (proxy.trigger) {
    groupBits = group::kTrigger;
    mask = group::kAll;
  } else if (proxy.isCharacter) {
    groupBits = group::kCharacter;
    mask = group::kAll;
  }
  world_->addCollisionObject(object.get(), groupBits, mask);
  object->forceActivationState(ACTIVE_TAG);
  // Step puts objects that are not awake to sleep, so a new one has to start awake to be looked at
  // in its first step.
  proxy.awake = true;
  proxy.object = std::move(object);
}

// Takes the object out of the world before freeing it. The shape stays in the proxy, and
// RebuildBody uses it again if the collider joins a body with the same spec.
void WorldImpl::DropStandalone(ColliderProxy& proxy) {
  if (!proxy.object) return;
  world_->removeCollisionObject(proxy.object.get());
  proxy.object.reset();
}

void WorldImpl::ReattachUnder(const GameObject& root) {
  for (auto& proxy : colliders_) {
    if (proxy->trigger || proxy->isCharacter) continue;
    if (!IsWithin(proxy->collider->gameObject(), root)) continue;
    // Colliders below a deeper body still find that one first, so they are left alone.
    if (BodyFor(*proxy->collider) != proxy->body) Reattach(*proxy);
  }
}

// ---- bodies ----

void WorldImpl::Add(Rigidbody& rigidbody) {
  if (rigidbody.proxy_) return;
  auto body = std::make_unique<BodyProxy>();
  body->rigidbody = &rigidbody;
  body->life = rigidbody.lifetime().watch();
  body->order = nextOrder_++;
  body->index = bodies_.size();
  rigidbody.world_ = &owner_;
  rigidbody.proxy_ = body.get();
  bodies_.push_back(std::move(body));
  // The body starts without children. Its proxy_ is already set, so BodyFor can find it when
  // ReattachUnder moves the colliders over.
  RebuildBody(*bodies_.back());
  ReattachUnder(rigidbody.gameObject());
  // A drive switched off from the start still stands the body on its wheels.
  for (VehicleDrive* drive : rigidbody.gameObject().GetComponents<VehicleDrive>()) Add(*drive);
}

void WorldImpl::Remove(Rigidbody& rigidbody) {
  BodyProxy* body = rigidbody.proxy_;
  if (!body) return;
  // A rig's vehicle points at the Bullet body that is about to be freed.
  for (auto& rig : vehicles_)
    if (rig->chassis && rig->chassis == body->body.get()) DropRig(*rig);
  if (body->body) {
    // Kept in the component so that RebuildBody starts from these values if the rigidbody is added
    // again.
    if (!body->build.kinematic) {
      rigidbody.velocity_ = ToGlm(body->body->getLinearVelocity());
      rigidbody.angularVelocity_ = ToGlm(body->body->getAngularVelocity());
    }
    world_->removeRigidBody(body->body.get());
  }
  body->body.reset();
  body->compound.reset();
  // The children are taken out before SwapRemove destroys the record. proxy_ has to be null before
  // they are attached again, or BodyFor would return the destroyed body.
  std::vector<ColliderProxy*> children = std::move(body->children);
  rigidbody.world_ = nullptr;
  rigidbody.proxy_ = nullptr;
  SwapRemove(bodies_, body);
  for (ColliderProxy* child : children) {
    child->body = nullptr;
    child->childIndex = -1;
    Attach(*child);  // to a body further up, or on their own
  }
}

// Makes the Bullet body from scratch, for a first build as well as for a change of mass, kinematic
// state or parts. The old body and compound go first, so that child shapes can be replaced with
// nothing left pointing at them. Dropped rigs are built again by SyncVehicles, which sees that the
// chassis pointer no longer matches.
void WorldImpl::RebuildBody(BodyProxy& proxy) {
  Rigidbody& rb = *proxy.rigidbody;
  glm::vec3 velocity = rb.velocity_;
  glm::vec3 spin = rb.angularVelocity_;
  if (proxy.body) {
    for (auto& rig : vehicles_)
      if (rig->chassis == proxy.body.get()) DropRig(*rig);
    if (!proxy.build.kinematic) {
      velocity = ToGlm(proxy.body->getLinearVelocity());
      spin = ToGlm(proxy.body->getAngularVelocity());
    }
    world_->removeRigidBody(proxy.body.get());
    proxy.body.reset();
  }
  proxy.compound.reset();

  proxy.parts = PartsFor(proxy);
  float smallest = 1.0f;
  for (size_t i = 0; i < proxy.children.size(); ++i) {
    ColliderProxy& child = *proxy.children[i];
    // A shape is made again only if its size changed; a moved part keeps its shape.
    if (!child.shape || child.spec != proxy.parts[i].spec) {
      child.spec = proxy.parts[i].spec;
      child.shape = BuildShape(child.spec);
    }
    child.childIndex = static_cast<int>(i);
    // The first child replaces the starting value: a lone sphere of radius 3 gives 3, not 1, which
    // stands only for a body without children.
    smallest = i == 0 ? SmallestExtent(child.spec) : std::min(smallest, SmallestExtent(child.spec));
  }

  std::unique_ptr<btCollisionShape> owned;  // the body's own shape, unless it uses its part's
  btCollisionShape* shape = nullptr;
  const bool single = proxy.children.size() == 1 && proxy.parts[0].position == glm::vec3(0.0f) &&
                      proxy.parts[0].rotation == glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  if (single) {
    // One shape centred on the body: Bullet takes it as it is, sparing a compound's work.
    shape = proxy.children[0]->shape.get();
  } else if (proxy.children.empty()) {
    owned = std::make_unique<btEmptyShape>();
    shape = owned.get();
  } else {
    auto compound =
        std::make_unique<btCompoundShape>(true, static_cast<int>(proxy.children.size()));
    // Added in the order of proxy.children, so that a child index reported by Bullet is also an
    // index into that list, as Resolve expects.
    for (size_t i = 0; i < proxy.children.size(); ++i)
      compound->addChildShape(ToBt(proxy.parts[i].position, proxy.parts[i].rotation),
                              proxy.children[i]->shape.get());
    shape = compound.get();
    owned = std::move(compound);
  }

  // SyncBody clamps the mass in the same way before comparing, so a mass below the minimum does
  // not cause a rebuild at every sync.
  proxy.build = {std::max(rb.mass, kMinMass), rb.isKinematic};
  const bool kinematic = proxy.build.kinematic;
  const float mass = kinematic ? 0.0f : proxy.build.mass;
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (proxy.children.empty())
      inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a shapeless body spins like a small ball
    else
      shape->calculateLocalInertia(mass, inertia);
  }
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  auto body = std::make_unique<btRigidBody>(info);
  proxy.position = rb.transform().position();
  proxy.rotation = rb.transform().rotation();
  body->setWorldTransform(ToBt(proxy.position, proxy.rotation));
  body->setInterpolationWorldTransform(body->getWorldTransform());
  body->setUserPointer(&proxy);
  body->setUserIndex(kOwnerBody);

  int groupBits = group::kDynamic;
  int mask = group::kAll;
  if (proxy.children.empty()) {
    mask = 0;  // nothing to touch with
  } else if (kinematic) {
    groupBits = group::kKinematic;
    mask = group::kMovedByOthers;
  }
  if (kinematic)
    body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  world_->addRigidBody(body.get(), groupBits, mask);

  if (kinematic) {
    // Has to follow addRigidBody, which puts bodies of zero mass to sleep. Bullet works out no
    // velocity for a sleeping kinematic body, so it would not push what it moves into.
    body->setActivationState(DISABLE_DEACTIVATION);
  } else {
    body->setLinearVelocity(ToBt(velocity));
    body->setAngularVelocity(ToBt(spin));
    // Sweep fast bodies so that they do not pass through thin shapes between two steps.
    body->setCcdMotionThreshold(smallest);
    // A smallest extent of 0.5 starts the sweep once a step moves the body more than 0.5, with a
    // sphere of radius 0.25.
    body->setCcdSweptSphereRadius(smallest * 0.5f);
  }
  proxy.compound = std::move(owned);
  proxy.body = std::move(body);
  proxy.tuning = {};
  // The mismatch also gets ApplyTuning past its early return, so the new body receives its damping
  // and angular factor too.
  proxy.tuning.gravity = !rb.useGravity;  // differs from the wanted one, so it is applied now
  ApplyTuning(proxy);
  proxy.wasActive = true;
}

void WorldImpl::ApplyTuning(BodyProxy& proxy) {
  const Rigidbody& rb = *proxy.rigidbody;
  const BodyTuning wanted{rb.useGravity, rb.drag, rb.angularDrag, rb.freezeRotation};
  if (wanted == proxy.tuning) return;
  btRigidBody& body = *proxy.body;
  // The flag keeps Bullet from handing the world's gravity to the body later; the body's own
  // gravity must be set as well, since the flag does not change it.
  if (!proxy.build.kinematic && wanted.gravity != proxy.tuning.gravity) {
    if (wanted.gravity) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(world_->getGravity());
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
    body.activate(true);
  }
  body.setDamping(std::clamp(wanted.drag, 0.0f, 1.0f), std::clamp(wanted.angularDrag, 0.0f, 1.0f));
  body.setAngularFactor(wanted.freezeRotation ? 0.0f : 1.0f);
  proxy.tuning = wanted;
}

void WorldImpl::setGravity(const glm::vec3& gravity) {
  world_->setGravity(ToBt(gravity));
  // Bullet passes a new gravity on to active bodies only, so sleeping ones get it here and are
  // woken to react to it.
  for (auto& body : bodies_) {
    if (!body->body || body->build.kinematic || !body->tuning.gravity) continue;
    body->body->setGravity(ToBt(gravity));
    body->body->activate(true);
  }
}

ColliderProxy* WorldImpl::Resolve(const btCollisionObject* object, int part) const {
  if (!object) return nullptr;
  switch (object->getUserIndex()) {
    case kOwnerCollider:
      return static_cast<ColliderProxy*>(object->getUserPointer());
    case kOwnerBody: {
      auto* body = static_cast<BodyProxy*>(object->getUserPointer());
      // For a compound, part is the child's index. Without a usable part, as with -1 for a single
      // shape, the answer is clear only if there is one child; otherwise the result is null.
      if (part >= 0 && part < static_cast<int>(body->children.size())) return body->children[part];
      return body->children.size() == 1 ? body->children.front() : nullptr;
    }
    default:
      return nullptr;
  }
}

}  // namespace engine::physics_detail
