#pragma once
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. A press on it focuses it; typed text goes in at the caret, at most
// characterLimit characters (0: no limit); backspace ('\b') removes the character before the
// caret; return ('\n') or a press elsewhere ends the edit. textComponent shows the text and the
// placeholder shows while the text is empty.
class InputField : public Selectable {
  ENGINE_COMPONENT(InputField)
 public:
  int characterLimit = 0;
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  UiEvent<const std::string&> onValueChanged;  // after every change of the text
  UiEvent<const std::string&> onEndEdit;       // when the field loses focus

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit), caret at the end; the listeners hear of a change.
  void setText(std::string text);

  bool focused() const { return focused_; }
  size_t caret() const { return caret_; }  // byte position in text()

  // Typing as the keyboard delivers it (UTF-8 with '\b' and '\n'); only while focused.
  void Type(std::string_view typed);

 protected:
  void Awake() override { Refresh(); }

 private:
  friend class UiSystem;
  void Focus();
  void EndEdit();
  bool Insert(std::string_view character);
  bool Backspace();
  void Refresh();

  std::string text_;
  size_t caret_ = 0;
  bool focused_ = false;
};

}  // namespace engine
