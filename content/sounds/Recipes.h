#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/audio/Synth.h"

// One function per sound of the game, each making a mono signal. Grouped by file: the two tunes
// (Music.cpp), the interface sounds (InterfaceSounds.cpp) and the farm's sounds (FarmSounds.cpp).
namespace content::sounds {

using engine::synth::Signal;

Signal MenuTune();
Signal LevelTune();

Signal ButtonClick();
Signal LockedBonk();
Signal LevelFailedWahWah();
Signal LevelWonFanfare();
Signal TypewriterTick();
Signal GrabPop();
Signal PlayButtonChime();

Signal DoorCreak();
Signal CowMoo();
Signal BroomSweep();
Signal TapWater();
Signal CropSwish();
Signal FoodPlop();
Signal EggSizzle();
Signal WhistleTrill();
Signal StickWhoosh();

// Mixes layers taken by value, so that long signals are moved in rather than copied.
template <class... Layers>
Signal MixOf(Layers&&... layers) {
  std::vector<engine::synth::Layer> all;
  all.reserve(sizeof...(Layers));
  (all.push_back(std::forward<Layers>(layers)), ...);
  return engine::synth::Mix(all);
}

// Shared shaping: the product of two signals (amplitude modulation), as long as the shorter one.
Signal Modulate(Signal carrier, const Signal& level);
// A signal that rises from `floor` to 1 and back at `hz`: a tremolo for Modulate.
Signal Tremolo(double hz, double seconds, float floor);

}  // namespace content::sounds
