#pragma once
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The game's sounds, by name, set in the scene. Every scene that plays sounds holds one; the
// newest live one is reached through `Instance` (the first one of a scene wins the slot once the
// previous scene's catalogue is gone).
class AudioClipsSource : public engine::Component {
  ENGINE_COMPONENT(AudioClipsSource)

 public:
  static inline engine::Ref<AudioClipsSource> Instance;

  engine::AudioClipPtr MainMenuClip;       // menu music
  engine::AudioClipPtr GamePlayClip;       // level music
  engine::AudioClipPtr GenericButtonClip;  // button click
  engine::AudioClipPtr LockedButton;
  engine::AudioClipPtr LevelFailedClip;
  engine::AudioClipPtr LevelSuccessClip;
  engine::AudioClipPtr typewritterEfect;  // objective text typing tick
  engine::AudioClipPtr Grab;
  engine::AudioClipPtr PlayButtonClick;
  engine::AudioClipPtr DoorOpen;
  engine::AudioClipPtr CowMuh;
  engine::AudioClipPtr CleanDirt;
  engine::AudioClipPtr RunningWater;
  engine::AudioClipPtr CutCrop;
  engine::AudioClipPtr PlaceFood;
  engine::AudioClipPtr EggFring;
  engine::AudioClipPtr WhistleBlow;
  engine::AudioClipPtr TroughtStick;

  // The eighteen clip fields in declaration order, by name (a clip is named after its field).
  struct ClipField {
    std::string_view name;
    engine::AudioClipPtr AudioClipsSource::*member;
  };
  static std::span<const ClipField> ClipFields();

 protected:
  void Awake() override;
};

}  // namespace game
