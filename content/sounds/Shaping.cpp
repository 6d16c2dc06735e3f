#include <algorithm>

#include "content/sounds/Recipes.h"

namespace content::sounds {

using namespace engine::synth;

Signal Modulate(Signal carrier, const Signal& level) {
  carrier.resize(std::min(carrier.size(), level.size()));
  for (size_t i = 0; i < carrier.size(); ++i) carrier[i] *= level[i];
  return carrier;
}

Signal Tremolo(double hz, double seconds, float floor) {
  // A triangle from -1..1 mapped onto floor..1; cheaper than a sine and as smooth to the ear.
  Signal wave = Tone(Wave::Triangle, hz, seconds);
  const float half = (1.0f - floor) / 2.0f;
  for (float& s : wave) s = floor + half * (s + 1.0f);
  return wave;
}

}  // namespace content::sounds
