#include "content/sounds/GameSounds.h"

#include <sched.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/sounds/Recipes.h"
#include "engine/audio/Synth.h"
#include "engine/services/Log.h"
#include "game/audio/AudioClipsSource.h"

namespace content::sounds {
namespace {

struct Recipe {
  std::string_view field;
  Signal (*make)();
  size_t frames;  // what `make` returns, known before it runs; a test holds each to its recipe
};

// Which sound each catalogue field holds, in the order they are made: the menu's music and the
// menu's own sounds first, since the first frames ask for those.
constexpr Recipe kRecipes[] = {
    {"MainMenuClip", MenuTune, 352800},
    {"GenericButtonClip", ButtonClick, 1764},
    {"PlayButtonClick", PlayButtonChime, 33957},
    {"LockedButton", LockedBonk, 13230},
    {"typewritterEfect", TypewriterTick, 1323},
    {"GamePlayClip", LevelTune, 320727},
    {"LevelFailedClip", LevelFailedWahWah, 114660},
    {"LevelSuccessClip", LevelWonFanfare, 92610},
    {"Grab", GrabPop, 5292},
    {"DoorOpen", DoorCreak, 47187},
    {"CowMuh", CowMoo, 55125},
    {"CleanDirt", BroomSweep, 41454},
    {"RunningWater", TapWater, 70560},
    {"CutCrop", CropSwish, 7938},
    {"PlaceFood", FoodPlop, 11025},
    {"EggFring", EggSizzle, 70560},
    {"WhistleBlow", WhistleTrill, 39690},
    {"TroughtStick", StickWhoosh, 19845},
};

const Recipe& RecipeFor(std::string_view field) {
  for (const Recipe& recipe : kRecipes)
    if (recipe.field == field) return recipe;
  throw std::logic_error("no sound is made for the clip field " + std::string(field));
}

engine::AudioClipPtr ClipFor(const Recipe& recipe) {
  return std::make_shared<const engine::AudioClip>(
      std::string(recipe.field), engine::synth::kSampleRate, 1, recipe.frames,
      [make = recipe.make] { return engine::synth::ToPcm(make()); });
}

// The cores this process may run on (fewer than the machine's when it is pinned).
size_t UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

GameSounds::GameSounds() {
  for (const auto& field : game::AudioClipsSource::ClipFields())
    clips_.push_back(ClipFor(RecipeFor(field.name)));
  for (const Recipe& recipe : kRecipes) makingOrder_.push_back(Find(recipe.field));
}

GameSounds::~GameSounds() {
  stopping_ = true;
  for (std::thread& maker : makers_) maker.join();
}

void GameSounds::StartMaking() {
  if (!makers_.empty()) return;
  const size_t count = std::min(UsableCores(), makingOrder_.size());
  for (size_t i = 0; i < count; ++i) makers_.emplace_back([this] { MakeInTurn(); });
}

// Each maker takes the next clip in the making order; a clip already made on demand is skipped.
void GameSounds::MakeInTurn() {
  for (size_t i = nextToMake_++; i < makingOrder_.size() && !stopping_; i = nextToMake_++) {
    try {
      makingOrder_[i]->Make();
    } catch (const std::exception& failure) {
      engine::Log::Warning(std::string("cannot make a sound: ") + failure.what());
    }
  }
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
