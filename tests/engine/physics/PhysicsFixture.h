/*
 * Supplies the physics tests with a runtime, a scene to fill and two helper components. A test
 * makes objects through the fixture, calls GoLive to hand the scene to the runtime, and then
 * advances time by steps or by seconds. While that runs, Mover drives objects from FixedUpdate and
 * Listener records the contact calls that come back, which the test compares afterwards.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

// One contact call as a component received it.
struct Heard {
  std::string call;   // "enter", "stay", "exit", "collision"
  std::string other;  // the other object's name
  uint64_t step;      // physics steps run when it came
  bool operator==(const Heard&) const = default;
};

// Writes down every contact call its object receives.
class Listener : public engine::Component {
  ENGINE_COMPONENT(Listener)
 public:
  std::vector<Heard> heard;
  engine::Collision lastCollision;
  // Optional hook, run after the call has been written down, so it already finds its own entry at
  // the end of `heard`.
  std::function<void(const std::string& call, engine::Collider& other)> onCall;

  void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
  void OnTriggerStay(engine::Collider& other) override { Note("stay", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(const engine::Collision& collision) override {
    // Stored before Note, because Note may run onCall, which can then read the collision it is
    // being told about.
    lastCollision = collision;
    Note("collision", *collision.collider);
  }

  // Keeps the order of arrival, so front() is the first call that came from that object.
  std::vector<Heard> With(const std::string& otherName) const {
    std::vector<Heard> out;
    for (const Heard& h : heard)
      if (h.other == otherName) out.push_back(h);
    return out;
  }
  int Count(const std::string& call) const {
    int n = 0;
    for (const Heard& h : heard) n += h.call == call;
    return n;
  }

 private:
  void Note(const std::string& call, engine::Collider& other) {
    // Stamped with the step count of the current runtime's world, so calls can be matched to
    // physics steps.
    heard.push_back({call, other.gameObject().name,
                     engine::Runtime::current().service<engine::PhysicsWorld>().stepCount()});
    if (onCall) onCall(call, other);
  }
};

// Moves its object by a fixed velocity before every physics step, by one of several means.
class Mover : public engine::Component {
  ENGINE_COMPONENT(Mover)
 public:
  enum class By { Transform, MovePosition, Controller };
  // MovePosition needs a Rigidbody on the same object and Controller a CharacterController, since
  // FixedUpdate uses them without a check.
  Mover(glm::vec3 velocity, By by) : velocity(velocity), by(by) {}
  glm::vec3 velocity;
  By by;

  void FixedUpdate() override {
    // The distance for one step of 0.02 s: a velocity of 3 m/s gives 0.06 m per step.
    const glm::vec3 step = velocity * 0.02f;
    switch (by) {
      case By::Transform:
        transform().Translate(step);
        break;
      case By::MovePosition:
        GetComponent<engine::Rigidbody>()->MovePosition(transform().position() + step);
        break;
      case By::Controller:
        GetComponent<engine::CharacterController>()->Move(step);
        break;
    }
  }
};

// A runtime with a fixture scene that the test fills before it goes live.
class PhysicsFixture : public ::testing::Test {
 protected:
  engine::Runtime rt;
  std::unique_ptr<engine::Scene> pending = std::make_unique<engine::Scene>("Fixture");
  // Points at the same scene before and after GoLive, as moving the unique_ptr passes on ownership
  // and leaves the scene where it is. Make therefore works in a live scene too, for as long as the
  // runtime keeps that scene.
  engine::Scene* scene = pending.get();

  // Meant for one call per test: `pending` is empty afterwards.
  void GoLive() { rt.SetActiveScene(std::move(pending)); }
  engine::PhysicsWorld& world() { return rt.service<engine::PhysicsWorld>(); }

  engine::GameObject& Make(const std::string& name, const glm::vec3& position,
                           engine::GameObject* parent = nullptr) {
    auto& o = scene->Create(name, parent);
    o.transform().localPosition = position;
    return o;
  }
  engine::BoxCollider& AddBox(engine::GameObject& o, const glm::vec3& size, bool trigger = false) {
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  engine::GameObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                          bool trigger = false) {
    auto& o = Make(name, position);
    AddBox(o, size, trigger);
    return o;
  }
  engine::GameObject& Ball(const std::string& name, const glm::vec3& position, float radius) {
    auto& o = Make(name, position);
    o.AddComponent<engine::SphereCollider>().radius = radius;
    return o;
  }
  // A wide slab whose top face is at y = 0.
  engine::GameObject& Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }
  engine::Rigidbody& Body(engine::GameObject& o, float mass = 1.0f, bool kinematic = false) {
    auto& rb = o.AddComponent<engine::Rigidbody>();
    rb.mass = mass;
    rb.isKinematic = kinematic;
    return rb;
  }

  // Runs whole frames until `steps` more physics steps have happened.
  void RunSteps(uint64_t steps) {
    // Counts physics steps and not frames, because a frame of 1/60 s is shorter than a step of
    // 0.02 s and may pass without one.
    const uint64_t target = world().stepCount() + steps;
    while (world().stepCount() < target) rt.RunFrame();
  }
  void RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 1.5 s gives 90 frames.
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) rt.RunFrame();
  }
};

}  // namespace physics_test
