#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "content/level/Widgets.h"
#include "engine/core/Scene.h"
#include "engine/ui/Sprite.h"

// What the front end's scenes share: their clip catalogue, their backdrop and their pictures.
namespace content::frontend {

namespace colours {
inline constexpr glm::vec4 kSky{0.56f, 0.8f, 0.96f, 1.0f};
inline constexpr glm::vec4 kField{0.45f, 0.7f, 0.3f, 1.0f};
inline constexpr glm::vec4 kGreen{0.36f, 0.68f, 0.3f, 1.0f};
inline constexpr glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};
inline constexpr glm::vec4 kBarn{0.75f, 0.25f, 0.2f, 1.0f};
inline constexpr glm::vec4 kInk{0.1f, 0.1f, 0.1f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace colours

// Every scene that plays a sound holds a catalogue of the run's synthesised clips.
void MakeClipCatalogue(engine::Scene& scene);

// A canvas with the sky and a strip of field: the front end's common background.
engine::GameObject& MakeBackdropCanvas(engine::Scene& scene);
// A barn on the backdrop's field, in its lower left corner. Not on the main menu: drawing it
// would hold up the game's first frame.
void AddBarn(engine::GameObject& backdrop);

level::Box At(float x, float y, float w = 240.0f, float h = 70.0f);

// A speaker with sound waves (on) or crossed out (off); `note` draws a note instead of a speaker.
std::shared_ptr<const engine::Sprite> SwitchPicture(const std::string& name, bool on, bool note);
// A padlock: the badge on a locked level button.
std::shared_ptr<const engine::Sprite> PadlockPicture();

}  // namespace content::frontend
