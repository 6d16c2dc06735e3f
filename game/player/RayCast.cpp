/*
 * Casts a ray from the main camera each frame and colours the crosshair by the tag of the object
 * hit. A miss also clears Pickable, the object that interact hides on a Broom level; PickableLvl3,
 * used on a Showel level, is left alone by Update.
 */
#include "game/player/RayCast.h"

#include <string>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/services/Log.h"
#include "engine/ui/Image.h"
#include "game/level/LevelContext.h"
#include "game/level/UIManager.h"

namespace game {
namespace {

constexpr float kReach = 5.0f;
constexpr glm::vec4 kOnTheVehicle{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kElsewhere{1.0f, 1.0f, 1.0f, 1.0f};

void ColourCrossHair(const glm::vec4& colour) {
  UIManager* ui = UIManager::instance.get();
  // With no UIManager or no crosshair the colour is simply dropped.
  if (ui && ui->CrossHair) ui->CrossHair->color = colour;
}

}  // namespace

void RayCast::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Transform& view = camera->transform();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(view.position(), view.forward() * kReach, kReach, hit)) {
    // After a miss, interact has nothing to hide on a Broom level.
    Pickable = nullptr;
    ColourCrossHair(kElsewhere);
    return;
  }
  engine::GameObject& object = *hit.object;
  engine::Log::Info("Ray cast working" + object.name);
  if (object.CompareTag("PickAble")) return;  // the crosshair keeps its colour
  if (object.CompareTag("Car")) {
    engine::Log::Info("Ray cast hitting car");
    ColourCrossHair(kOnTheVehicle);
  } else {
    ColourCrossHair(kElsewhere);
  }
}

void RayCast::interact() {
  // The level's role decides which reference is hidden; other roles do nothing.
  const LevelSetting* level = CurrentLevelSetting();
  if (!level) return;
  if (level->Grab == GrabRole::Broom) {
    if (Pickable) Pickable->SetActive(false);
  } else if (level->Grab == GrabRole::Showel) {
    if (PickableLvl3) PickableLvl3->SetActive(false);
  }
}

}  // namespace game
