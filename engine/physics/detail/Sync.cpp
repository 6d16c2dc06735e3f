#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics_detail {
namespace {
// A kinematic body that jumps further than this in one step was put somewhere, not moved there:
// it arrives without a velocity, so it does not fling what it lands next to.
constexpr float kTeleportDistance = 2.0f;
const glm::quat kUpright(1.0f, 0.0f, 0.0f, 0.0f);

glm::mat4 LocalMatrix(const Transform& t) {
  return glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation) *
         glm::scale(glm::mat4(1.0f), t.localScale);
}

// Where a body's part sits relative to the body's object, worked out from the local transforms
// in between, so that it stays exactly the same while the hierarchy does not change.
BodyPart PartFor(const ColliderProxy& child, const GameObject& bodyObject) {
  const Collider& collider = *child.collider;
  if (&collider.gameObject() == &bodyObject) {  // the usual case: a shape on the body itself
    BodyPart part;
    part.spec = SpecFor(collider, false);
    part.position = bodyObject.transform().lossyScale() * collider.center;
    return part;
  }
  glm::mat4 relative(1.0f);
  glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
  for (const GameObject* o = &collider.gameObject(); o && o != &bodyObject; o = o->parent()) {
    relative = LocalMatrix(o->transform()) * relative;
    rotation = o->transform().localRotation * rotation;
  }
  const glm::vec3 bodyScale = bodyObject.transform().lossyScale();
  BodyPart part;
  part.spec = SpecFor(collider, false);
  part.position = bodyScale * glm::vec3(relative * glm::vec4(collider.center, 1.0f));
  part.rotation = glm::normalize(rotation);
  return part;
}
}  // namespace

std::vector<BodyPart> WorldImpl::PartsFor(const BodyProxy& body) const {
  std::vector<BodyPart> parts;
  parts.reserve(body.children.size());
  const GameObject& bodyObject = body.rigidbody->gameObject();
  for (const ColliderProxy* child : body.children) parts.push_back(PartFor(*child, bodyObject));
  return parts;
}

bool WorldImpl::BodyPartsChanged(const BodyProxy& body) const {
  const GameObject& bodyObject = body.rigidbody->gameObject();
  for (size_t i = 0; i < body.children.size(); ++i)
    if (!(PartFor(*body.children[i], bodyObject) == body.parts[i])) return true;
  return false;
}

void WorldImpl::SyncAttachments() {
  for (auto& proxy : colliders_) {
    const Collider& collider = *proxy->collider;
    const bool trigger = !proxy->isCharacter && collider.isTrigger;
    if (trigger != proxy->trigger || ChainSignature(collider.gameObject()) != proxy->chainSignature)
      Reattach(*proxy);
  }
}

void WorldImpl::SyncStandalone(ColliderProxy& proxy) {
  const Collider& collider = *proxy.collider;
  if (SpecFor(collider, proxy.isCharacter) != proxy.spec) {
    DropStandalone(proxy);
    MakeStandalone(proxy);
    return;
  }
  const glm::vec3 position = WorldCentre(collider);
  const glm::quat rotation = proxy.isCharacter ? kUpright : collider.transform().rotation();
  if (position == proxy.position && rotation == proxy.rotation) return;
  proxy.position = position;
  proxy.rotation = rotation;
  proxy.object->setWorldTransform(ToBt(position, rotation));
  proxy.object->setInterpolationWorldTransform(proxy.object->getWorldTransform());
  world_->updateSingleAabb(proxy.object.get());
  proxy.awake = true;
}

void WorldImpl::SyncBody(BodyProxy& proxy, bool applyInputs) {
  Rigidbody& rb = *proxy.rigidbody;
  const BodyBuild wanted{std::max(rb.mass, kMinMass), rb.isKinematic};
  if (!(wanted == proxy.build) || BodyPartsChanged(proxy)) RebuildBody(proxy);
  ApplyTuning(proxy);

  Transform& transform = rb.transform();
  if (applyInputs) {
    if (rb.movePosition_) transform.setPosition(*std::exchange(rb.movePosition_, std::nullopt));
    if (rb.moveRotation_) transform.setRotation(*std::exchange(rb.moveRotation_, std::nullopt));
  }
  btRigidBody& body = *proxy.body;
  const glm::vec3 position = transform.position();
  const glm::quat rotation = transform.rotation();
  if (position != proxy.position || rotation != proxy.rotation) {
    const btTransform to = ToBt(position, rotation);
    body.setWorldTransform(to);
    // A kinematic body keeps its previous pose as the interpolation pose: the step turns the
    // difference into the velocity with which it pushes others.
    const bool kinematic = proxy.build.kinematic;
    if (!kinematic || glm::distance(position, proxy.position) > kTeleportDistance)
      body.setInterpolationWorldTransform(to);
    if (!kinematic) body.activate(true);
    world_->updateSingleAabb(&body);
    proxy.position = position;
    proxy.rotation = rotation;
  }

  if (!applyInputs) return;
  if (!proxy.build.kinematic &&
      (rb.pendingForce_ != glm::vec3(0.0f) || rb.pendingImpulse_ != glm::vec3(0.0f))) {
    body.applyCentralForce(ToBt(rb.pendingForce_));
    body.applyCentralImpulse(ToBt(rb.pendingImpulse_));
    body.activate(true);
  }
  rb.pendingForce_ = glm::vec3(0.0f);
  rb.pendingImpulse_ = glm::vec3(0.0f);
}

void WorldImpl::WriteBackBodies() {
  for (auto& proxy : bodies_) {
    if (proxy->build.kinematic) continue;
    const bool active = proxy->body->isActive();
    // One more write after falling asleep: the step that put it to sleep still moved it.
    if (!active && !proxy->wasActive) continue;
    proxy->wasActive = active;
    const btTransform& pose = proxy->body->getWorldTransform();
    Transform& transform = proxy->rigidbody->transform();
    transform.setPosition(ToGlm(pose.getOrigin()));
    transform.setRotation(ToGlm(pose.getRotation()));
    proxy->position = transform.position();
    proxy->rotation = transform.rotation();
  }
}

void WorldImpl::SyncTransforms() {
  SyncAttachments();
  for (auto& body : bodies_) SyncBody(*body, false);
  for (auto& proxy : colliders_)
    if (proxy->object) SyncStandalone(*proxy);
}

void WorldImpl::Step(float dt) {
  SyncAttachments();
  for (auto& body : bodies_) SyncBody(*body, true);
  for (auto& proxy : colliders_) {
    if (!proxy->object) continue;
    SyncStandalone(*proxy);
    // Shapes that did not move since the last step sleep: Bullet keeps what it found for their
    // pairs with other sleeping things instead of working it out again.
    proxy->object->forceActivationState(proxy->awake ? ACTIVE_TAG : ISLAND_SLEEPING);
  }
  SyncVehicles(dt);

  world_->stepSimulation(dt, 0, dt);
  ++steps_;
  for (auto& proxy : colliders_) proxy->awake = false;

  WriteBackBodies();
  AfterStepVehicles();
  GatherTouches(contacts_.Begin());
  for (auto& proxy : colliders_) proxy->movedSinceStep = false;
  Deliver(contacts_.Finish());
}

}  // namespace engine::physics_detail
