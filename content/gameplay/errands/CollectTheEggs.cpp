/*
 * Puts an egg basket outside the hens' run and three nests inside it, each nest with one egg and
 * each a separate item to pick up. All positions are offsets from the coop, so the errand moves
 * with the farm's layout.
 */
#include <array>
#include <string>

#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Pickable.h"
#include "content/gameplay/Props.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

// Must stay above kNests, whose entries are computed from it.
const glm::vec3 kCoop = layout::kCoop;
// Nests in the corners of the run.
const std::array<glm::vec3, 3> kNests = {kCoop + glm::vec3(-2.5f, 0.0f, -3.0f),
                                         kCoop + glm::vec3(1.5f, 0.0f, -3.0f),
                                         kCoop + glm::vec3(-2.5f, 0.0f, 1.8f)};

}  // namespace

void BuildCollectTheEggs(ErrandSite& site) {
  engine::GameObject& basket =
      LevelItem(site, "EggCollectingBasket", kCoop + glm::vec3(-6.5f, 0.0f, -3.5f));
  CastsShadow(Prop(basket, "Basket", PrimitiveKind::Cylinder, colour::kWicker,
                   {{0.0f, 0.15f, 0.0f}, {0.5f, 0.15f, 0.4f}}));
  Prop(basket, "Handle", PrimitiveKind::Cube, colour::kWicker,
       {{0.0f, 0.42f, 0.0f}, {0.5f, 0.04f, 0.04f}});
  for (size_t i = 0; i < kNests.size(); ++i) {
    // Items are numbered from one, so the first nest holds "Egg1".
    engine::GameObject& egg = LevelItem(site, "Egg" + std::to_string(i + 1), kNests[i], 1.2f);
    Prop(egg, "Nest", PrimitiveKind::Cylinder, colour::kStraw,
         {{0.0f, 0.05f, 0.0f}, {0.6f, 0.05f, 0.6f}});
    // The shell reaches down to 0.065 and the nest's top is at 0.1, so the egg sits a little way
    // into the straw.
    Prop(egg, "Shell", PrimitiveKind::Sphere, colour::kEggShell,
         {{0.0f, 0.16f, 0.0f}, {0.14f, 0.19f, 0.14f}});
  }
}

}  // namespace content::gameplay
