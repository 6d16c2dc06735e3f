/*
 * Assembles a small test world in code: light, ground, a wall, two flat markers, a first-person
 * player, a car and a radio. BuildTestbed is the entry point, and its helpers each create objects
 * in the scene they are given and set up their components. Blocks get a box collider and so are
 * solid, while markers are only drawn.
 */
#include "content/Testbed.h"

#include "engine/audio/AudioSource.h"
#include "engine/controls/FirstPersonController.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleDrive.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

// A small proving ground for the engine's world: a walled yard, a player who walks it, a car that
// drives itself, and a radio. Tests start in it with --start-scene Testbed.
namespace content {
namespace {
// The position is the centre, and the scale alone sizes both the mesh and the collider, which keep
// their default shapes. The ground, 1 thick at y -0.5, thus has its top at y 0, and the wall, 3
// high at y 1.5, stands on it.
engine::GameObject& Block(engine::Scene& scene, const char* name, glm::vec3 position,
                          glm::vec3 size, glm::vec4 colour) {
  auto& o = scene.Create(name);
  o.transform().localPosition = position;
  o.transform().localScale = size;
  o.AddComponent<engine::BoxCollider>();
  auto& mesh = o.AddComponent<engine::MeshRenderer>();
  mesh.color = colour;
  return o;
}

// No collider is added, so a marker can be reached and stood on without blocking anyone. Callers
// place it at y 0.02, just above the ground's top at 0, so that it is not buried.
void Marker(engine::Scene& scene, const char* name, glm::vec3 position) {
  auto& o = scene.Create(name);
  o.transform().localPosition = position;
  auto& mesh = o.AddComponent<engine::MeshRenderer>();
  mesh.mesh = engine::PrimitiveKind::Cylinder;
  mesh.color = {0.95f, 0.8f, 0.2f, 1};
  o.transform().localScale = {0.5f, 0.05f, 0.5f};
}

void BuildPlayer(engine::Scene& scene) {
  auto& player = scene.Create("Player");
  player.tag = "Player";
  player.transform().localPosition = {0, 1.05f, -10};
  auto& cc = player.AddComponent<engine::CharacterController>();
  cc.height = 1.8f;
  cc.radius = 0.4f;
  // The camera sits on a child, so the view can be turned apart from the object that carries the
  // capsule. At 0.7 above the player's 1.05 the eye starts at y 1.75.
  auto& pivot = scene.Create("PlayerCamera", &player);
  pivot.tag = "MainCamera";
  pivot.transform().localPosition = {0, 0.7f, 0};
  pivot.AddComponent<engine::Camera>();
  player.AddComponent<engine::FirstPersonController>().cameraPivot = &pivot;
}

void BuildCar(engine::Scene& scene) {
  auto& car = scene.Create("Car");
  car.tag = "Car";
  car.transform().localPosition = {20, 1.0f, -20};
  auto& body = car.AddComponent<engine::BoxCollider>();
  // The car's own scale stays 1 and the collider gets its size directly; only the shell child is
  // scaled, to the same 2 by 0.8 by 4. Scaling the car itself would stretch its children as well.
  // Change both sizes together, or the drawn body and the solid one differ.
  body.size = {2, 0.8f, 4};
  car.AddComponent<engine::Rigidbody>().mass = 800;
  car.AddComponent<engine::VehicleDrive>();
  auto& shell = scene.Create("Body", &car);
  shell.transform().localScale = {2, 0.8f, 4};
  shell.AddComponent<engine::MeshRenderer>().color = {0.2f, 0.45f, 0.8f, 1};
}
}  // namespace

void BuildTestbed(engine::Scene& scene) {
  auto& sun = scene.Create("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.AddComponent<engine::Light>();
  Block(scene, "Ground", {0, -0.5f, 0}, {100, 1, 100}, {0.45f, 0.7f, 0.3f, 1});
  // A wall between the player's start and the gate marker: walking there means going round it.
  Block(scene, "Wall", {0, 1.5f, 0}, {30, 3, 1}, {0.7f, 0.55f, 0.4f, 1});
  Marker(scene, "Gate", {0, 0.02f, 10});
  Marker(scene, "Flag", {20, 0.02f, 20});
  BuildPlayer(scene);
  BuildCar(scene);
  auto& radio = scene.Create("Radio");
  radio.AddComponent<engine::AudioSource>().channel = "music";
}

}  // namespace content
