#pragma once
#include "content/gameplay/Errand.h"
#include "engine/core/GameObject.h"

// The farm's tractor, which levels 8 and 9 share: a drivable object "Tractor" (tagged "Car") with
// its zone "EnterZone" (the vehicle switch), the weed cutter's zone "WeedCutter" under its front
// mower, its place "ExitPosition" beside the seat and its follow camera "VehicleCam"; on the
// player's panel the buttons "EnterCarBtn" and "ExitCarBtn", the vehicle's controls "VehicleUI"
// and, around the walking stick, "FPSUI". The tractor starts switched off.
namespace content::gameplay {

// Where the tractor is parked when a level begins, and which way it faces (degrees of yaw).
inline constexpr glm::vec3 kTractorParking{-6.0f, 0.0f, -9.0f};
inline constexpr float kTractorYaw = 180.0f;

// Parks the tractor in the holder's level: builds it on the first call, and makes the holder
// switch it on.
void ParkFarmVehicle(ErrandSite& site);

}  // namespace content::gameplay
