#include "game/level/TimerScript.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/level/LevelContext.h"
#include "game/level/UIManager.h"

namespace game {
namespace {

std::string TwoDigits(double value) {
  const long long whole = static_cast<long long>(value);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%s%02lld", whole < 0 ? "-" : "", std::llabs(whole));
  return digits;
}

}  // namespace

void TimerScript::Start() {
  if (const LevelSetting* level = CurrentLevelSetting()) timeLeft = level->LevelTime;
}

void TimerScript::Update() {
  if (LevelCompleteOrFailed || timeLeft <= 0.0f || clock) return;
  clock = true;
  StartCoroutine(Wait());
}

engine::Routine TimerScript::Wait() {
  timeLeft -= 1.0f;
  UpdateTimer();
  co_await engine::WaitForSeconds(1.0);
  // At or below zero, not only exactly zero: a level time with a fraction would otherwise step
  // past zero and leave the level running for ever with no panel.
  if (timeLeft <= 0.0f) {
    TimeOut();
    co_return;
  }
  clock = false;
}

void TimerScript::TimeOut() {
  LevelCompleteOrFailed = true;
  UIManager* ui = UIManager::instance.get();
  if (live == 0) {
    live = 1;
    if (ui) ui->OpenContinuePanel();
  } else {
    if (ui) ui->OpenFailedPanel();
  }
}

void TimerScript::UpdateTimer() {
  if (!text) return;
  text->text = FormatTime(timeLeft);
  // Never set back: once red, the text stays red, also after the continue reward.
  if (timeLeft < 10.0f) text->color = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
}

std::string TimerScript::FormatTime(float seconds) {
  const double minutes = std::floor(seconds / 60.0f);
  const double rest = std::floor(std::fmod(seconds, 60.0f));
  return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

}  // namespace game
