#include <string>

#include "content/gameplay/ErrandParts.h"
#include "content/gameplay/Errands.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Pickable.h"
#include "content/gameplay/Props.h"
#include "engine/physics/Rigidbody.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec4 kStalk{0.45f, 0.62f, 0.2f, 1.0f};
constexpr glm::vec4 kEar{0.95f, 0.8f, 0.3f, 1.0f};
constexpr glm::vec4 kGrip{0.2f, 0.2f, 0.22f, 1.0f};

// Four lanes across the field, each between two rows of seven crops; the cutter takes both rows
// as the player walks down the lane.
constexpr int kLanes = 4;
constexpr int kPerRow = 7;
constexpr float kLaneSpacing = 4.0f;
constexpr float kRowOffset = 0.45f;
constexpr float kCropSpacing = 2.0f;
const glm::vec3 kFirstLane = layout::kField + glm::vec3(-8.0f, 0.0f, 0.0f);
constexpr float kNorthmost = 6.0f;  // field-local z of the first crop of each row

std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

void Crop(ErrandSite& site, int n, glm::vec3 at) {
  engine::GameObject& crop = site.scene->Create("Crop" + TwoDigits(n), site.holder);
  crop.tag = "Crops1";
  crop.transform().localPosition = at;
  // A sheaf of three stalks, each with its ear, leaning a little apart.
  for (int k = 0; k < 3; ++k) {
    const float lean = -12.0f + 12.0f * static_cast<float>(k);
    engine::GameObject& stalk = Group(crop, "Stalk" + std::to_string(k + 1));
    stalk.transform().setLocalEulerAngles({lean * 0.5f, 0.0f, lean});
    engine::GameObject& stem = Prop(stalk, "Stem", PrimitiveKind::Cylinder, kStalk,
                                    {{0.0f, 0.5f, 0.0f}, {0.06f, 0.5f, 0.06f}});
    if (k == 1) CastsShadow(stem);  // one shadow for the sheaf
    Prop(stalk, "Ear", PrimitiveKind::Capsule, kEar, {{0.0f, 1.12f, 0.0f}, {0.16f, 0.2f, 0.16f}});
  }
  for (int s : {-1, 1})
    Prop(crop, s < 0 ? "LeafLeft" : "LeafRight", PrimitiveKind::Cube, kStalk,
         {{s * 0.16f, 0.5f, 0.0f}, {0.34f, 0.03f, 0.1f}, {0.0f, 0.0f, s * -35.0f}});
  FloorTrigger(crop, {0.3f, 1.3f, 0.3f});  // the player walks through; the cutter meets it
  auto& body = crop.AddComponent<engine::Rigidbody>();
  body.useGravity = false;  // it stands until it is cut
}

// Where the walk down a lane begins and ends.
void LaneEnds(ErrandSite& site, int lane, glm::vec3 centre) {
  const std::string n = std::to_string(lane);
  site.scene->Create("CropLane" + n + "North", site.holder).transform().localPosition =
      centre + glm::vec3(0.0f, 0.0f, kNorthmost + 1.0f);
  site.scene->Create("CropLane" + n + "South", site.holder).transform().localPosition =
      centre + glm::vec3(0.0f, 0.0f, kNorthmost - kCropSpacing * (kPerRow - 1) - 1.0f);
}

}  // namespace

void BuildCutTheCrops(ErrandSite& site) {
  engine::GameObject& cutter =
      LevelItem(site, "CropCutter", layout::kField + glm::vec3(-3.0f, 0.0f, 10.0f));
  CastsShadow(Prop(cutter, "Stump", PrimitiveKind::Cylinder, colour::kDarkWood,
                   {{0.0f, 0.25f, 0.0f}, {0.5f, 0.25f, 0.5f}}));
  Prop(cutter, "Grip", PrimitiveKind::Cylinder, kGrip,
       {{0.0f, 0.56f, 0.0f}, {0.05f, 0.1f, 0.05f}, {0.0f, 0.0f, 80.0f}});
  Prop(cutter, "Blade", PrimitiveKind::Cube, colour::kMetal,
       {{0.22f, 0.53f, 0.05f}, {0.3f, 0.02f, 0.06f}, {0.0f, 30.0f, 0.0f}});
  int n = 0;
  for (int lane = 0; lane < kLanes; ++lane) {
    const glm::vec3 centre = kFirstLane + glm::vec3(kLaneSpacing * lane, 0.0f, 0.0f);
    LaneEnds(site, lane + 1, centre);
    for (int side : {-1, 1})
      for (int i = 0; i < kPerRow; ++i)
        Crop(site, ++n, centre + glm::vec3(side * kRowOffset, 0.0f, kNorthmost - kCropSpacing * i));
  }
}

}  // namespace content::gameplay
