#pragma once
#include "content/gameplay/Errand.h"

// The errands' own things, each built under its level's holder: the items to take, the zones
// and what they work on.
namespace content::gameplay {

// Level 1: the broom and the dustpan by the porch, and five dirt patches "Dirt1".."Dirt5" (tagged
// "Dirt") over the yard.
void BuildSweepTheYard(ErrandSite& site);

// Level 3: the shovel at the coop's gate, the food heap "FoodHeap" (tagged "Showel") and five
// buckets "FoodBucket1".."FoodBucket5" (tagged "FoodBucket", child 0 the food), the last one the
// tray by the hen house.
void BuildFeedTheHens(ErrandSite& site);

// Level 4: the kitchen sink "Sink" (HandWash) and, behind it, the towel rail "Towel" (UseTowel,
// its zone off until the hands are washed; child 0 the hanging towel), with the hands seen washing
// and drying.
void BuildWashTheHands(ErrandSite& site);

// Level 5: the spanner in its toolbox, the burst pipe along the field with its repair zone
// "PipeLeak" (tagged "Pipe"), the spanner that turns its nut, three sprinklers with their sprays
// and the camera that watches them start.
void BuildMendThePipe(ErrandSite& site);

// Level 6: the egg basket by the coop's gate and three eggs "Egg1".."Egg3" in nests in the run.
void BuildCollectTheEggs(ErrandSite& site);

// Level 7: the milking bucket by the barn, the stall's double gate "StallGate" (OpenDoor) and the
// cow "Daisy" behind it with her milking place "MilkingPlace" (MilkingCowScript).
void BuildMilkTheCow(ErrandSite& site);

// Level 8: the crop cutter at the field's edge and 56 crops "Crop01".."Crop56" (tagged "Crops1",
// each with a body that starts without gravity) in four double rows.
void BuildCutTheCrops(ErrandSite& site);

// Level 9: breakfast by the pond: the egg basket "EggBasket" (PickEggFromBucket), the stove with
// the pan "FryPan" (PlaceEggonFryPan) and the table with the plate "Plate" (PlaceEggOnPlate).
void BuildBreakfastEgg(ErrandSite& site);

}  // namespace content::gameplay
