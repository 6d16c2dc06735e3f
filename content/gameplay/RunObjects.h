#pragma once

namespace engine {
class Runtime;
}

namespace content::gameplay {

// The objects that live across scenes, as the first scene makes them at boot, for a run that
// starts straight in "GamePlay": the game manager (holding the run's one player record), the
// cloud profile that saves that record, the ad manager (with its scene settings), the sound
// manager, and the synthesised sounds that every scene's clip catalogue is filled from. Call it
// once, before the first scene is loaded; the game manager's level number is then the caller's to
// set.
void MakeRunObjects(engine::Runtime& runtime);

}  // namespace content::gameplay
