/*
 * Lists the catalogue's clip fields by name and publishes the catalogue when it wakes, so that
 * other code can reach it through the shared slot.
 */
#include "game/audio/AudioClipsSource.h"

#include <array>

#include "game/core/PublishedInstance.h"

namespace game {
namespace {
#define CLIP_FIELD(name)           \
  AudioClipsSource::ClipField {    \
#name, &AudioClipsSource::name \
  }
// The array's length is deduced from this list, so a clip field left out here still compiles but
// is missing from ClipFields().
const std::array kClipFields = {
    CLIP_FIELD(MainMenuClip),
    CLIP_FIELD(GamePlayClip),
    CLIP_FIELD(GenericButtonClip),
    CLIP_FIELD(LockedButton),
    CLIP_FIELD(LevelFailedClip),
    CLIP_FIELD(LevelSuccessClip),
    CLIP_FIELD(typewritterEfect),
    CLIP_FIELD(Grab),
    CLIP_FIELD(PlayButtonClick),
    CLIP_FIELD(DoorOpen),
    CLIP_FIELD(CowMuh),
    CLIP_FIELD(CleanDirt),
    CLIP_FIELD(RunningWater),
    CLIP_FIELD(CutCrop),
    CLIP_FIELD(PlaceFood),
    CLIP_FIELD(EggFring),
    CLIP_FIELD(WhistleBlow),
    CLIP_FIELD(TroughtStick),
};
#undef CLIP_FIELD
}  // namespace

std::span<const AudioClipsSource::ClipField> AudioClipsSource::ClipFields() {
  // The span views the file's own array and copies nothing.
  return kClipFields;
}

void AudioClipsSource::Awake() {
  PublishFirstOneWins(Instance, *this);
}

}  // namespace game
