/*
 * Lays out a three-step breakfast in which an egg goes from basket to pan to plate, each step
 * being a zone with its own script and a button on the player's panel. The scripts are chained by
 * pointers: the basket knows the pan, the pan knows the plate, and the plate points back to the
 * pan. Because of that loop the plate is built first, the pan second, and the plate's link is
 * filled in afterwards.
 */
#include <string>

#include "content/gameplay/Bindings.h"
#include "content/gameplay/ErrandParts.h"
#include "content/gameplay/Errands.h"
#include "content/gameplay/Props.h"
#include "content/gameplay/ToolButtons.h"
#include "game/chores/PickEggFromBucket.h"
#include "game/chores/PlaceEggOnPlate.h"
#include "game/chores/PlaceEggonFryPan.h"

namespace content::gameplay {
namespace {

using engine::PrimitiveKind;
namespace colour = palette;

constexpr glm::vec4 kWhite{0.99f, 0.99f, 0.97f, 1.0f};
constexpr glm::vec4 kYolk{1.0f, 0.72f, 0.1f, 1.0f};
constexpr glm::vec4 kIron{0.18f, 0.18f, 0.2f, 1.0f};
constexpr glm::vec4 kFlame{1.0f, 0.5f, 0.1f, 1.0f};

// A breakfast corner by the path to the pond: basket, stove and table side by side.
constexpr glm::vec3 kBasket{-14.5f, 0.0f, -3.5f};
constexpr glm::vec3 kStove{-12.0f, 0.0f, -3.0f};
constexpr glm::vec3 kTable{-9.5f, 0.0f, -3.5f};

// The stations stand 2.5 units apart in x and the zones are 1.8 wide, which leaves 0.7 between
// neighbours, so the player is in one step's zone at a time.
constexpr glm::vec3 kStepZone{1.8f, 2.4f, 1.8f};

// A fried egg: the white and its yolk, for the pan or the plate.
engine::GameObject& FriedEgg(engine::GameObject& parent, const std::string& name, float height) {
  engine::GameObject& egg = Group(parent, name, {0.0f, height, 0.0f});
  Prop(egg, "White", PrimitiveKind::Cylinder, kWhite, {{}, {0.24f, 0.01f, 0.2f}});
  Prop(egg, "Yolk", PrimitiveKind::Sphere, kYolk, {{0.02f, 0.015f, 0.0f}, {0.09f, 0.04f, 0.09f}});
  // Starts hidden, so the pan and the dish look empty at first.
  egg.SetActive(false);
  return egg;
}

engine::GameObject& Plate(ErrandSite& site) {
  engine::GameObject& plate = ZoneObject(site, "Plate", kTable, kStepZone, false);
  // Made before the table's parts to keep the first child slot; a prop added above this line would
  // shift its index. At 0.83 the white rests on the dish, whose top is at 0.825.
  FriedEgg(plate, "ServedEgg", 0.83f);  // child 0
  CastsShadow(Prop(plate, "TableTop", PrimitiveKind::Cube, colour::kWood,
                   {{0.0f, 0.78f, 0.0f}, {1.2f, 0.06f, 0.8f}}));
  // The remainder picks the side in x and the quotient the side in z: leg 0 stands at (-0.5,
  // -0.32), leg 1 at (0.5, -0.32), leg 2 at (-0.5, 0.32) and leg 3 at (0.5, 0.32).
  for (int i = 0; i < 4; ++i)
    Prop(plate, "TableLeg" + std::to_string(i + 1), PrimitiveKind::Cube, colour::kDarkWood,
         {{(i % 2 ? 0.5f : -0.5f), 0.38f, (i / 2 ? 0.32f : -0.32f)}, {0.06f, 0.76f, 0.06f}});
  Prop(plate, "Dish", PrimitiveKind::Cylinder, kWhite,
       {{0.0f, 0.815f, 0.0f}, {0.32f, 0.01f, 0.32f}});
  auto& serve = plate.AddComponent<game::PlaceEggOnPlate>();
  // The script must exist before its button, because the button's callback is bound to this very
  // component.
  serve.PlaceEggOnPlateBtn = &ActionButton(*site.playerPanel, "PlaceEggOnPlateBtn", "Serve the egg",
                                           Call(serve, &game::PlaceEggOnPlate::OnPlateEggBtn));
  return plate;
}

engine::GameObject& Pan(ErrandSite& site, engine::GameObject& plate) {
  engine::GameObject& pan = ZoneObject(site, "FryPan", kStove, kStepZone, false);
  // Takes the first child slot here too, ahead of the stove's parts.
  FriedEgg(pan, "FryingEgg", 0.86f);  // child 0
  CastsShadow(
      Prop(pan, "Stove", PrimitiveKind::Cube, kIron, {{0.0f, 0.4f, 0.0f}, {0.7f, 0.8f, 0.6f}}));
  Prop(pan, "Flame", PrimitiveKind::Cone, kFlame, {{0.0f, 0.84f, 0.0f}, {0.2f, 0.05f, 0.2f}});
  Prop(pan, "Pan", PrimitiveKind::Cylinder, kIron, {{0.0f, 0.84f, 0.0f}, {0.36f, 0.03f, 0.36f}});
  Prop(pan, "PanHandle", PrimitiveKind::Cube, kIron, {{0.32f, 0.86f, 0.0f}, {0.3f, 0.03f, 0.05f}});
  auto& fry = pan.AddComponent<game::PlaceEggonFryPan>();
  fry.PaceFryPanEggBtn = &ActionButton(*site.playerPanel, "PaceFryPanEggBtn", "Fry the egg",
                                       Call(fry, &game::PlaceEggonFryPan::OnFryEggBtn));
  fry.plate = &plate;
  return pan;
}

}  // namespace

void BuildBreakfastEgg(ErrandSite& site) {
  engine::GameObject& plate = Plate(site);
  engine::GameObject& pan = Pan(site, plate);
  // Closes the loop that Plate could not, as the pan did not exist yet when the plate was made.
  plate.GetComponent<game::PlaceEggOnPlate>()->pan = &pan;

  engine::GameObject& basket = ZoneObject(site, "EggBasket", kBasket, kStepZone);
  CastsShadow(Prop(basket, "Crate", PrimitiveKind::Cube, colour::kWood,
                   {{0.0f, 0.3f, 0.0f}, {0.7f, 0.6f, 0.5f}}));
  Prop(basket, "Basket", PrimitiveKind::Cylinder, colour::kWicker,
       {{0.0f, 0.7f, 0.0f}, {0.5f, 0.1f, 0.4f}});
  // The middle egg is set 0.03 forward of the other two, so the row does not look ruled.
  for (int i = 0; i < 3; ++i)
    Prop(basket, "CrateEgg" + std::to_string(i + 1), PrimitiveKind::Sphere, colour::kEggShell,
         {{-0.12f + 0.12f * i, 0.8f, 0.03f * (i % 2)}, {0.1f, 0.13f, 0.1f}});
  auto& take = basket.AddComponent<game::PickEggFromBucket>();
  take.PickEggFromBucketBtn =
      &ActionButton(*site.playerPanel, "PickEggFromBucketBtn", "Take an egg",
                    Call(take, &game::PickEggFromBucket::onEggPickFromBucketBtn));
  take.Pan = &pan;
}

}  // namespace content::gameplay
