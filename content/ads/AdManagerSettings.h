#pragma once

namespace engine {
class Runtime;
}
namespace game {
class MonetizationManager;
}

namespace content::ads {

// The values the scene sets on the ad manager: the player record, the configuration address (from
// the runtime's AdConfigAddress), the networks' ids, the banner position and the
// cross-promotion panel's template.
void SetUpMonetizationManager(game::MonetizationManager& manager, engine::Runtime& runtime);

}  // namespace content::ads
