#include "game/level/ObjectiveHandler.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Utf8.h"
#include "game/core/PublishedInstance.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/LevelContext.h"
#include "game/level/PanelMotion.h"
#include "game/level/UIManager.h"

namespace game {
namespace {

// The text cut into what each typed character adds. A character is one UTF-16 unit, so a
// character outside the basic plane takes two steps (and two clicks); it appears whole on the
// second, as UTF-8 cannot hold half of it.
std::vector<std::string> TypedSteps(const std::string& text) {
  std::vector<std::string> steps;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = std::min(engine::utf8::SequenceLength(lead), text.size() - at);
    if (length == 4) steps.emplace_back();  // the first unit of a surrogate pair shows nothing
    steps.push_back(text.substr(at, length));
    at += length;
  }
  return steps;
}

}  // namespace

void ObjectiveHandler::Awake() {
  PublishFirstOneWins(Instance, *this);
}

// Reads the pointer state, not a press: a finger already down counts as a touch.
void ObjectiveHandler::Update() {
  if (!engine::Input::GetPointerHeld() || check) return;
  check = true;
  StopAllCoroutines();
  ShowWholeText();
}

void ObjectiveHandler::ShowWholeText() {
  if (_text) _text->text = DescriptionFor(CurrentLevelNumber());
  if (OkButton) OkButton->SetActive(true);
}

void ObjectiveHandler::WriteText(const std::string& msg) {
  message = msg;
  if (_text) _text->text.clear();
  StartCoroutine(TypeText());
}

engine::Routine ObjectiveHandler::TypeText() {
  const std::vector<std::string> steps = TypedSteps(message);  // later changes do not count
  for (const std::string& step : steps) {
    if (_text) _text->text += step;
    PlayEffect(&AudioClipsSource::typewritterEfect);
    co_await engine::WaitForSeconds(letterPause);
  }
  if (OkButton) OkButton->SetActive(true);
}

void ObjectiveHandler::ObjectPannelOKBtnClick() {
  UIManager* ui = UIManager::instance.get();
  engine::Ref<engine::GameObject> panelObject =
      ui ? ui->ObjectivePanel : engine::Ref<engine::GameObject>();
  // The shrink runs on a panel that the level start hides at once.
  panel::ScaleTo(panel::Body(panelObject.get()), {0.0f, 0.25f, engine::Ease::InBack, false},
                 [panelObject] { panel::SetActive(panelObject.get(), false); });
  if (GamePlayHandler* director = GamePlayHandler::instance.get()) director->LevelStart();
  PlayEffect(&AudioClipsSource::GenericButtonClip);
}

std::string ObjectiveHandler::DescriptionFor(int32_t level) const {
  if (level < 0 || static_cast<size_t>(level) >= ObjectiveDescriptions.size()) return "";
  return ObjectiveDescriptions[static_cast<size_t>(level)];
}

}  // namespace game
