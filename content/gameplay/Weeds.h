#pragma once
#include <array>
#include <glm/glm.hpp>

#include "content/gameplay/Errand.h"

// The weeds round the pond, "Weed01".."Weed17" (tagged "Jharian"), for the tractor's mower.
namespace content::gameplay {

inline constexpr int kWeedCount = 17;

// Where each weed grows, in the order a driver meets them going round the pond.
const std::array<glm::vec3, kWeedCount>& WeedSpots();

void BuildWeeds(ErrandSite& site);

}  // namespace content::gameplay
