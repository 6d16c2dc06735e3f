/*
 * Moves control between player and vehicle by toggling a fixed set of objects and components. The
 * trigger only offers the enter button; SwitchCamera and OnExitBtn then make opposite changes to
 * the camera, player body, drive and interface. Each reference is checked before use, so an unset
 * one skips just its own step.
 */
#include "game/chores/SwitchCntrols.h"

#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/VehicleDrive.h"
#include "game/core/PublishedInstance.h"

namespace game {
namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void SwitchCntrols::Awake() {
  PublishFirstOneWins(instance, *this);
}

void SwitchCntrols::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) Show(EnterCarBtn, true);
}

void SwitchCntrols::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) Show(EnterCarBtn, false);
}

void SwitchCntrols::SwitchCamera() {
  Show(VehicleCam, true);
  Show(FpsControl, false);
  SetPlayerBody(false);
  // Carried with the vehicle while inside it.
  if (FpsControl) FpsControl->SetParent(VehicleControl.get());
  SetDriving(true);
  Show(EnterCarBtn, false);
  Show(ExitCarBtn, true);
  Show(VehicleUI, true);
  Show(FPSUI, false);
}

void SwitchCntrols::OnExitBtn() {
  // Placed while still hidden and with the body off, so the player reappears already standing at
  // the exit.
  if (FpsControl && ExitPosition) {
    FpsControl->transform().setPosition(ExitPosition->transform().position());
    FpsControl->transform().setRotation(ExitPosition->transform().rotation());
  }
  Show(FpsControl, true);
  SetPlayerBody(true);
  // Ends the ride: the vehicle's movement no longer carries the player.
  if (FpsControl) FpsControl->SetParent(nullptr);
  SetDriving(false);
  Show(VehicleCam, false);
  Show(ExitCarBtn, false);
  Show(VehicleUI, false);
  Show(FPSUI, true);
}

// Toggles the drive component alone, so the vehicle object itself stays active when nobody is
// driving.
void SwitchCntrols::SetDriving(bool on) const {
  if (!VehicleControl) return;
  if (auto* drive = VehicleControl->GetComponent<engine::VehicleDrive>()) drive->setEnabled(on);
}

void SwitchCntrols::SetPlayerBody(bool on) const {
  if (!FpsControl) return;
  if (auto* body = FpsControl->GetComponent<engine::CharacterController>()) body->setEnabled(on);
}

}  // namespace game
