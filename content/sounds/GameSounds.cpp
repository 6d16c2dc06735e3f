#include "content/sounds/GameSounds.h"

#include <future>
#include <map>
#include <stdexcept>
#include <string>

#include "content/sounds/Recipes.h"
#include "engine/audio/Synth.h"
#include "game/audio/AudioClipsSource.h"

namespace content::sounds {
namespace {
using Recipe = Signal (*)();

// Which sound each catalogue field holds.
const std::map<std::string_view, Recipe>& Recipes() {
  static const std::map<std::string_view, Recipe> recipes = {
      {"MainMenuClip", MenuTune},
      {"GamePlayClip", LevelTune},
      {"GenericButtonClip", ButtonClick},
      {"LockedButton", LockedBonk},
      {"LevelFailedClip", LevelFailedWahWah},
      {"LevelSuccessClip", LevelWonFanfare},
      {"typewritterEfect", TypewriterTick},
      {"Grab", GrabPop},
      {"PlayButtonClick", PlayButtonChime},
      {"DoorOpen", DoorCreak},
      {"CowMuh", CowMoo},
      {"CleanDirt", BroomSweep},
      {"RunningWater", TapWater},
      {"CutCrop", CropSwish},
      {"PlaceFood", FoodPlop},
      {"EggFring", EggSizzle},
      {"WhistleBlow", WhistleTrill},
      {"TroughtStick", StickWhoosh},
  };
  return recipes;
}
}  // namespace

// The recipes share nothing, so they are made side by side: boot waits for the longest tune only.
GameSounds::GameSounds() {
  std::vector<std::future<engine::AudioClipPtr>> making;
  for (const auto& field : game::AudioClipsSource::ClipFields()) {
    auto recipe = Recipes().find(field.name);
    if (recipe == Recipes().end())
      throw std::logic_error("no sound is made for the clip field " + std::string(field.name));
    making.push_back(
        std::async(std::launch::async, [name = std::string(field.name), make = recipe->second] {
          return engine::synth::ToClip(name, make());
        }));
  }
  for (auto& clip : making) clips_.push_back(clip.get());
}

engine::AudioClipPtr GameSounds::Find(std::string_view name) const {
  for (const auto& clip : clips_)
    if (clip->name() == name) return clip;
  return nullptr;
}

void GameSounds::FillCatalogue(game::AudioClipsSource& catalogue) const {
  const auto fields = game::AudioClipsSource::ClipFields();
  for (size_t i = 0; i < fields.size(); ++i) catalogue.*(fields[i].member) = clips_[i];
}

}  // namespace content::sounds
