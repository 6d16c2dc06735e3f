#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace game {

// The objective panel's typewriter: types the level's errand one character at a time with a click
// each, then shows OK. The first touch of the scene shows the whole text and OK at once. OK closes
// the panel and starts the level.
class ObjectiveHandler : public engine::Component {
  ENGINE_COMPONENT(ObjectiveHandler)

 public:
  std::vector<std::string> ObjectiveDescriptions;  // by level number
  engine::Ref<engine::Text> _text;
  float letterPause = 0.05f;  // game seconds after each character
  engine::Ref<engine::GameObject> OkButton;
  std::string message;                                   // what the last WriteText handed over
  static inline engine::Ref<ObjectiveHandler> Instance;  // the first one made
  bool check = false;  // the skip latch: set by the first touch, never cleared

  void WriteText(const std::string& msg);
  engine::Routine TypeText();
  void ObjectPannelOKBtnClick();

  // The description of a level; empty for a number the list has no entry for.
  std::string DescriptionFor(int32_t level) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowWholeText();
};

}  // namespace game
