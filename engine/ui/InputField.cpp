/*
 * Edits UTF-8 text a character at a time, with caret_ as a byte position in it. Type handles input
 * only while focused, and Insert and Backspace report whether the text changed; a change goes to
 * Refresh, which updates the shown text and the placeholder, and then to the listeners.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

void InputField::setText(std::string text) {
  if (characterLimit > 0) {
    size_t end = 0;
    // The limit counts characters, not bytes: with a limit of 2, "aéb" is cut after 3 bytes.
    for (int kept = 0; end < text.size() && kept < characterLimit; ++kept)
      end += utf8::SequenceLength(static_cast<unsigned char>(text[end]));
    if (end < text.size()) text.resize(end);
  }
  const bool changed = text != text_;
  text_ = std::move(text);
  caret_ = text_.size();
  Refresh();
  if (changed) onValueChanged.Invoke(text_);
}

void InputField::Type(std::string_view typed) {
  size_t i = 0;
  // Return ends the edit, and the rest of the input is then dropped: "ab\ncd" types only "ab".
  while (i < typed.size() && focused_) {
    // A sequence cut off at the end of the input is taken as far as it goes.
    const size_t length =
        std::min(utf8::SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
    const std::string_view character = typed.substr(i, length);
    i += length;
    bool changed = false;
    if (character == "\b")
      changed = Backspace();
    else if (character == "\n" || character == "\r")
      EndEdit();
    else if (static_cast<unsigned char>(character[0]) >= 0x20 && character[0] != 0x7F)
      changed = Insert(character);
    if (changed) {
      Refresh();
      onValueChanged.Invoke(text_);
    }
  }
}

bool InputField::Insert(std::string_view character) {
  if (characterLimit > 0 && utf8::CountCharacters(text_) >= static_cast<size_t>(characterLimit))
    return false;
  text_.insert(caret_, character);
  caret_ += character.size();
  return true;
}

bool InputField::Backspace() {
  if (caret_ == 0) return false;
  const size_t start = utf8::PreviousStart(text_, caret_);
  text_.erase(start, caret_ - start);
  caret_ = start;
  return true;
}

void InputField::Focus() {
  if (focused_) return;
  focused_ = true;
  caret_ = text_.size();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared first, so listeners already see the field unfocused.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::Refresh() {
  if (caret_ > text_.size()) caret_ = text_.size();
  if (auto* shown = textComponent.get()) shown->text = text_;
  if (auto* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

}  // namespace engine
