#pragma once

namespace engine {

// The standard Penner easing curves. OutQuad is what a tween uses unless told otherwise.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve's value at t in [0, 1] (t outside is clamped). Exactly 0 at t = 0 and 1 at t = 1;
// Back and Elastic curves leave [0, 1] in between.
float Evaluate(Ease ease, float t);

const char* EaseName(Ease ease);

}  // namespace engine
