/*
 * Assembles the player object with its body, camera, walking and tools, and leaves it switched
 * off.
 */
#include "content/gameplay/PlayerRig.h"

#include "content/gameplay/PlayerTools.h"
#include "engine/controls/FirstPersonController.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/player/RayCast.h"

namespace content::gameplay {

PlayerRig BuildPlayer(engine::Scene& scene) {
  engine::GameObject& player = scene.Create("Player");
  player.tag = "Player";
  auto& body = player.AddComponent<engine::CharacterController>();
  body.radius = 0.35f;
  body.height = 1.7f;

  engine::GameObject& camera = scene.Create("PlayerCamera", &player);
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0.0f, 0.65f, 0.0f};
  auto& view = camera.AddComponent<engine::Camera>();
  view.fieldOfView = 65.0f;
  view.nearClipPlane = 0.1f;

  auto& walker = player.AddComponent<engine::FirstPersonController>();
  walker.walkSpeed = 3.5f;
  walker.cameraPivot = &camera;
  camera.AddComponent<game::RayCast>();
  auto& manager = player.AddComponent<game::PlayerManager>();
  // The manager must exist by now, since this call fills its tool fields with objects made under
  // the camera.
  BuildPlayerTools(camera, manager);
  // The camera has its own flag, so switching on the player is not enough to switch on the camera.
  camera.SetActive(false);
  player.SetActive(false);
  return {&player, &camera, &manager};
}

}  // namespace content::gameplay
