#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleDrive.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics_detail {
namespace {
// Newtons per wheel held against rolling with no throttle and no brake, so that a car let go
// rolls to a stop.
constexpr float kCoastBrake = 100.0f;
// Chassis axes for Bullet's vehicle: right X, up Y, forward Z; suspensions hang down and the
// axle of every wheel points left, so that a positive steering value turns right.
const btVector3 kWheelDown(0, -1, 0);
const btVector3 kAxle(-1, 0, 0);

// Finds the ground under a wheel: solid shapes that are not part of the vehicle itself.
class GroundRay : public btCollisionWorld::ClosestRayResultCallback {
 public:
  GroundRay(const WorldImpl& world, const GameObject& vehicle, const btVector3& from,
            const btVector3& to)
      : ClosestRayResultCallback(from, to), world_(world), vehicle_(vehicle) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object->hasContactResponse() && proxy->m_collisionFilterMask != 0;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderProxy* proxy = world_.Resolve(r.m_collisionObject, part);
    if (!proxy || proxy->trigger || IsWithin(proxy->collider->gameObject(), vehicle_))
      return m_closestHitFraction;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }

 private:
  const WorldImpl& world_;
  const GameObject& vehicle_;
};

class VehicleRaycaster : public btVehicleRaycaster {
 public:
  VehicleRaycaster(const WorldImpl& world, const GameObject& vehicle)
      : world_(world), vehicle_(vehicle) {}

  void* castRay(const btVector3& from, const btVector3& to,
                btVehicleRaycasterResult& result) override {
    GroundRay ray(world_, vehicle_, from, to);
    world_.dynamics().rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    // Wheels push against the world, not against what they stand on.
    return &ground_;
  }

 private:
  const WorldImpl& world_;
  const GameObject& vehicle_;
  btRigidBody ground_{0.0f, nullptr, nullptr};
};

// Four wheels under the chassis box: at its sides, a quarter of its length in from each end.
std::vector<VehicleWheel> DefaultWheels(const VehicleDrive& drive) {
  for (const BoxCollider* box : drive.gameObject().GetComponents<BoxCollider>()) {
    if (box->isTrigger) continue;
    const glm::vec3 half = box->size * 0.5f;
    const float y = box->center.y - half.y;
    std::vector<VehicleWheel> wheels;
    for (float z : {1.0f, -1.0f})
      for (float x : {-1.0f, 1.0f}) {
        VehicleWheel wheel;
        wheel.connection = box->center + glm::vec3(x * half.x, 0.0f, z * half.z * 0.5f);
        wheel.connection.y = y;
        wheel.front = z > 0.0f;
        wheels.push_back(wheel);
      }
    return wheels;
  }
  return {};
}

// Share of the engine force left at the current speed: none at the top speed in the direction
// the throttle pushes, all of it from standstill or against the motion.
float Pull(const VehicleDrive& drive, float throttle, const btRaycastVehicle& vehicle) {
  if (drive.topSpeed <= 0.0f) return 1.0f;
  const float speed = vehicle.getCurrentSpeedKmHour() / 3.6f;
  const float along = throttle >= 0.0f ? speed : -speed;
  return std::clamp(1.0f - along / drive.topSpeed, 0.0f, 1.0f);
}

void TuneWheels(btRaycastVehicle& vehicle, const VehicleDrive& drive) {
  for (int i = 0; i < vehicle.getNumWheels(); ++i) {
    btWheelInfo& wheel = vehicle.getWheelInfo(i);
    wheel.m_suspensionStiffness = drive.suspensionStiffness;
    wheel.m_wheelsDampingRelaxation = drive.suspensionDamping;
    wheel.m_wheelsDampingCompression = drive.suspensionCompression;
    wheel.m_frictionSlip = drive.wheelFriction;
    wheel.m_rollInfluence = drive.rollInfluence;
  }
}
}  // namespace

void WorldImpl::Add(VehicleDrive& drive) {
  if (drive.world_) return;
  auto rig = std::make_unique<VehicleProxy>();
  rig->drive = &drive;
  rig->life = drive.lifetime().watch();
  rig->index = vehicles_.size();
  drive.world_ = &owner_;
  vehicles_.push_back(std::move(rig));
}

void WorldImpl::Remove(VehicleDrive& drive) {
  if (drive.world_ != &owner_) return;
  auto it = std::find_if(vehicles_.begin(), vehicles_.end(),
                         [&](const auto& rig) { return rig->drive == &drive; });
  if (it != vehicles_.end()) {
    if (btRigidBody* chassis = (*it)->chassis) {
      DropRig(**it);
      chassis->forceActivationState(ACTIVE_TAG);  // may sleep again
    }
    vehicles_.erase(it);
    for (size_t i = 0; i < vehicles_.size(); ++i) vehicles_[i]->index = i;
  }
  drive.world_ = nullptr;
}

void WorldImpl::BuildRig(VehicleProxy& rig, BodyProxy& chassis) {
  const VehicleDrive& drive = *rig.drive;
  rig.raycaster = std::make_unique<VehicleRaycaster>(*this, drive.gameObject());
  btRaycastVehicle::btVehicleTuning tuning;
  tuning.m_suspensionStiffness = drive.suspensionStiffness;
  tuning.m_suspensionDamping = drive.suspensionDamping;
  tuning.m_suspensionCompression = drive.suspensionCompression;
  tuning.m_frictionSlip = drive.wheelFriction;
  // Enough for the suspension to carry the chassis with room for bumps.
  tuning.m_maxSuspensionForce = std::max(6000.0f, chassis.build.mass * 9.81f * 2.0f);
  rig.vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis.body.get(), rig.raycaster.get());
  rig.vehicle->setCoordinateSystem(0, 1, 2);

  const std::vector<VehicleWheel> wheels =
      drive.wheels.empty() ? DefaultWheels(drive) : drive.wheels;
  const glm::vec3 scale = drive.transform().lossyScale();
  rig.visuals.clear();
  for (const VehicleWheel& wheel : wheels) {
    rig.vehicle->addWheel(ToBt(wheel.connection * scale), kWheelDown, kAxle,
                          drive.suspensionRestLength, drive.wheelRadius, tuning, wheel.front);
    rig.visuals.push_back(wheel.visual);
  }
  TuneWheels(*rig.vehicle, drive);
  world_->addAction(rig.vehicle.get());
  chassis.body->setActivationState(DISABLE_DEACTIVATION);  // the wheels keep it alive
  rig.chassis = chassis.body.get();
}

void WorldImpl::DropRig(VehicleProxy& rig) {
  if (rig.vehicle) world_->removeAction(rig.vehicle.get());
  rig.vehicle.reset();
  rig.raycaster.reset();
  rig.visuals.clear();
  rig.chassis = nullptr;
}

void WorldImpl::SyncVehicles(float dt) {
  for (auto& rig : vehicles_) {
    VehicleDrive& drive = *rig->drive;
    BodyProxy* chassis = nullptr;
    for (Rigidbody* rb : drive.gameObject().GetComponents<Rigidbody>())
      if (rb->proxy_ && rb->world_ == &owner_) chassis = rb->proxy_;
    const bool drivable = chassis && !chassis->build.kinematic && !chassis->children.empty();
    btRigidBody* body = drivable ? chassis->body.get() : nullptr;
    if (rig->chassis != body) {
      DropRig(*rig);
      if (body) BuildRig(*rig, *chassis);
    }
    if (!rig->vehicle) continue;

    btRaycastVehicle& vehicle = *rig->vehicle;
    TuneWheels(vehicle, drive);
    // Switched off, it stands parked: no power, wheels straight, brakes on.
    const glm::vec3 in = drive.isActiveAndEnabled() ? drive.inputs() : glm::vec3(0.0f, 1.0f, 0.0f);
    const float engine = in.x * drive.maxEngineForce * Pull(drive, in.x, vehicle);
    float brake = in.y * drive.maxBrakeForce;
    if (in.x == 0.0f && brake == 0.0f) brake = kCoastBrake;
    const float brakeImpulse = brake * dt;  // Bullet takes the brake as an impulse per step
    const float steer = in.z * glm::radians(drive.maxSteerAngle);
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
      const bool front = vehicle.getWheelInfo(i).m_bIsFrontWheel;
      vehicle.setSteeringValue(front ? steer : 0.0f, i);
      vehicle.applyEngineForce(front ? 0.0f : engine, i);
      vehicle.setBrake(brakeImpulse, i);
    }
  }
}

void WorldImpl::AfterStepVehicles() {
  for (auto& rig : vehicles_) {
    if (!rig->vehicle) continue;
    btRaycastVehicle& vehicle = *rig->vehicle;
    for (int i = 0; i < vehicle.getNumWheels(); ++i) {
      GameObject* visual =
          i < static_cast<int>(rig->visuals.size()) ? rig->visuals[i].get() : nullptr;
      if (!visual) continue;
      vehicle.updateWheelTransform(i, true);
      const btTransform& pose = vehicle.getWheelInfo(i).m_worldTransform;
      visual->transform().setPosition(ToGlm(pose.getOrigin()));
      visual->transform().setRotation(ToGlm(pose.getRotation()));
    }
    rig->drive->speed_ = vehicle.getCurrentSpeedKmHour() / 3.6f;
  }
}

}  // namespace engine::physics_detail
