/*
 * Builds the hen-feeding errand: a shovel to pick up, a heap of feed to fill it from, and five
 * containers to empty it into. Four containers are pails and the last is the hens' tray, all
 * sharing one tag and one structure, so they differ only in looks and position. Each carries
 * hidden food and a trigger for the shovel.
 */
#include <array>
#include <string>

#include "content/gameplay/ErrandParts.h"
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Pickable.h"
#include "content/gameplay/Props.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec4 kSack{0.82f, 0.74f, 0.55f, 1.0f};
constexpr glm::vec4 kPail{0.35f, 0.55f, 0.8f, 1.0f};

// Declared ahead of kBuckets, which is computed from it.
const glm::vec3 kCoop = layout::kCoop;
// Four buckets in the run, then the hens' tray by the hen house.
const std::array<glm::vec3, 5> kBuckets = {
    kCoop + glm::vec3(-2.5f, 0.0f, -2.0f), kCoop + glm::vec3(-0.5f, 0.0f, -3.0f),
    kCoop + glm::vec3(1.5f, 0.0f, -3.0f), kCoop + glm::vec3(-3.0f, 0.0f, 1.6f),
    kCoop + glm::vec3(1.0f, 0.0f, 2.6f)};

// The tray flag changes the shape of the grain and of the container; name, tag, child order and
// trigger are the same for both.
void Bucket(ErrandSite& site, int n, glm::vec3 at, bool tray) {
  engine::GameObject& bucket = site.scene->Create("FoodBucket" + std::to_string(n), site.holder);
  bucket.tag = "FoodBucket";
  bucket.transform().localPosition = at;
  // Child 0: the food, shown once the shovel has filled it.
  engine::GameObject& food = Group(bucket, "Food");
  // In the tray the grain is centred on the board's top at 0.2, so a thin layer about 0.03 high
  // shows above the wood.
  Prop(food, "Grain", PrimitiveKind::Cylinder, colour::kFeed,
       tray ? Place{{0.0f, 0.2f, 0.0f}, {1.1f, 0.03f, 0.4f}}
            : Place{{0.0f, 0.42f, 0.0f}, {0.42f, 0.03f, 0.42f}});
  // Only the group is switched off, so showing it again brings the grain with it while the
  // container stays visible throughout.
  food.SetActive(false);
  if (tray) {
    CastsShadow(Prop(bucket, "Tray", PrimitiveKind::Cube, colour::kDarkWood,
                     {{0.0f, 0.1f, 0.0f}, {1.3f, 0.2f, 0.55f}}));
  } else {
    CastsShadow(Prop(bucket, "Pail", PrimitiveKind::Cylinder, kPail,
                     {{0.0f, 0.22f, 0.0f}, {0.5f, 0.22f, 0.5f}}));
    Prop(bucket, "Rim", PrimitiveKind::Cylinder, colour::kMetal,
         {{0.0f, 0.44f, 0.0f}, {0.54f, 0.02f, 0.54f}});
  }
  FloorTrigger(bucket, {1.0f, 0.8f, 1.0f});  // the shovel dips in; the player walks round
}

}  // namespace

void BuildFeedTheHens(ErrandSite& site) {
  engine::GameObject& shovel = LevelItem(site, "Shovel", kCoop + glm::vec3(-6.5f, 0.0f, -3.5f));
  Prop(shovel, "Handle", PrimitiveKind::Cylinder, colour::kWood,
       {{0.0f, 0.8f, 0.0f}, {0.05f, 0.6f, 0.05f}, {0.0f, 0.0f, 10.0f}});
  CastsShadow(Prop(shovel, "Blade", PrimitiveKind::Cube, colour::kMetal,
                   {{-0.1f, 0.15f, 0.0f}, {0.32f, 0.36f, 0.04f}, {0.0f, 0.0f, 10.0f}}));

  engine::GameObject& heap =
      ZoneObject(site, "FoodHeap", kCoop + glm::vec3(-6.0f, 0.0f, 2.5f), {1.4f, 0.8f, 1.4f});
  heap.tag = "Showel";
  CastsShadow(
      Prop(heap, "Sack", PrimitiveKind::Cube, kSack, {{0.5f, 0.45f, 0.3f}, {0.6f, 0.9f, 0.45f}}));
  Prop(heap, "Heap", PrimitiveKind::Sphere, colour::kFeed,
       {{0.0f, 0.15f, -0.2f}, {1.2f, 0.4f, 1.0f}});

  // The flag is true for the last entry alone: index 4 gives "FoodBucket5" and 5 equals the
  // array's size. The tray therefore has to stay last, and a new pail goes in before it.
  for (size_t i = 0; i < kBuckets.size(); ++i)
    Bucket(site, static_cast<int>(i + 1), kBuckets[i], i + 1 == kBuckets.size());
}

}  // namespace content::gameplay
