/*
 * Plans level 10, the search for a runaway cow with a whistle in hand.
 */
#include "content/gameplay/Cow.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Levels.h"
#include "content/gameplay/Pictures.h"

namespace content::gameplay {

LevelPlan Level10() {
  namespace at = layout;
  LevelPlan plan;
  plan.timeSeconds = 120;
  plan.objective = "Find the cow and whistle her home.";
  plan.description = "The cow ran off to the far pasture. Find her and whistle her home.";
  plan.spawn = glm::vec3{28.0f, kStand, -6.0f};
  plan.spawnYaw = 160.0f;
  // The shortest opening shot of the twelve, yet the description must be typed out before it ends.
  // Its 66 characters fit at two frames a letter, about 2.5 s, but not at three, about 3.6 s.
  plan.openingShotSeconds = 3.333f;
  // Out to the pasture where the cow has run.
  plan.shot = {{{20.0f, 9.0f, 2.0f}, at::kPasture},
               {{26.0f, 7.0f, -6.0f}, at::kPasture},
               {{30.0f, 5.0f, -10.0f}, at::kPasture}};
  plan.hintPicture = WhistleTheCowHome;
  plan.grab = game::GrabRole::Whistle;
  plan.errand = BuildRunawayCow;
  return plan;
}

}  // namespace content::gameplay
