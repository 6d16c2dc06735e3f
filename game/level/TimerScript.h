#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

// The level's countdown, on the director's Timer object: it begins when that object is first
// switched on (the level start). Whole seconds of game time, shown as mm:ss, red below ten
// seconds. The first time-out offers the continue panel, the second fails the level.
class TimerScript : public engine::Component {
  ENGINE_COMPONENT(TimerScript)

 public:
  float timeLeft = 0.0f;
  engine::Ref<engine::Text> text;
  bool clock = false;                  // a tick's one-second wait is running
  int32_t live = 0;                    // time-outs so far that offered the continue panel
  bool LevelCompleteOrFailed = false;  // stopped by a time-out

  engine::Routine Wait();
  void UpdateTimer();

  // "mm:ss" with at least two digits each; negative parts keep their sign ("-01:-01").
  static std::string FormatTime(float seconds);

 protected:
  void Start() override;
  void Update() override;

 private:
  void TimeOut();
};

}  // namespace game
