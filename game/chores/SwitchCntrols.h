#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace game {

// Swaps the game between walking and driving. It sits on a trigger zone by the vehicle: a player
// in the zone sees the enter button; getting in hands the camera and the controls to the vehicle
// and carries the player along in it; getting out puts the player down at ExitPosition.
class SwitchCntrols : public engine::Component {
  ENGINE_COMPONENT(SwitchCntrols)

 public:
  static inline engine::Ref<SwitchCntrols> instance;  // the first one made

  engine::Ref<engine::GameObject> EnterCarBtn;
  engine::Ref<engine::GameObject> ExitCarBtn;
  engine::Ref<engine::GameObject> FpsControl;      // the player; carries a character controller
  engine::Ref<engine::GameObject> VehicleControl;  // carries the vehicle's drive
  engine::Ref<engine::GameObject> VehicleCam;
  engine::Ref<engine::GameObject> ExitPosition;  // its world place is where the player gets out
  engine::Ref<engine::GameObject> VehicleUI;
  engine::Ref<engine::GameObject> FPSUI;

  void SwitchCamera();  // get in
  void OnExitBtn();     // get out

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void Awake() override;

 private:
  void SetDriving(bool on) const;
  void SetPlayerBody(bool on) const;
};

}  // namespace game
