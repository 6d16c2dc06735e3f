/*
 * Checks text entry into an input field: focus by tapping, typed characters, backspace and return,
 * the character limit, and the ways an edit ends. The fixture builds a field with a text and a
 * placeholder child and records both events, so the tests can compare the exact sequence of
 * notifications. Text arrives through the runtime's input or through UiSystem::TypeInto.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
struct InputFieldFixture : UiFixture {
  InputField* field = nullptr;
  Text* shown = nullptr;
  Image* hint = nullptr;
  std::vector<std::string> changes, ends;

  void SetUp() override {
    // Must come first: the widgets below are placed on the canvas it creates.
    UiFixture::SetUp();
    auto& o = Widget("NameInput", nullptr, {100, 100}, {300, 60});
    o.AddComponent<Image>();
    auto& textObject = Widget("InputText", &o, {0, 0}, {300, 60});
    shown = &textObject.AddComponent<Text>();
    hint = &Widget("Placeholder", &o, {0, 0}, {300, 60}).AddComponent<Image>();
    field = &o.AddComponent<InputField>();
    field->textComponent = shown;
    field->placeholder = hint;
    // The listeners append to the fixture's own vectors, which therefore hold the events of one
    // test only.
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    rt.RunFrame();
  }

  void Type(const std::string& text) {
    rt.input().textEntered = text;
    rt.RunFrame();
  }
};
}  // namespace

TEST_F(InputFieldFixture, PressFocusesAndTypedTextGoesIn) {
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");

  TapAt({150, 120});  // on the field's text: the press goes up to the field
  ASSERT_TRUE(field->focused());
  EXPECT_EQ(ui().focusedField(), field);
  Type("Ali");
  Type("ce");
  EXPECT_EQ(field->text(), "Alice");
  EXPECT_EQ(shown->text, "Alice");
  EXPECT_EQ(field->caret(), 5u);
  EXPECT_FALSE(hint->enabled());
  // One change is reported per character, even when several arrive in the same frame.
  EXPECT_EQ(changes, (std::vector<std::string>{"A", "Al", "Ali", "Alic", "Alice"}));
}

TEST_F(InputFieldFixture, CharacterLimitCountsCharactersNotBytes) {
  field->characterLimit = 4;
  TapAt({150, 120});
  Type("Zoë🐄xyz");
  // Four characters but eight bytes in UTF-8, as ë takes two and the emoji four; a byte limit
  // would have cut the text earlier.
  EXPECT_EQ(field->text(), "Zoë🐄");
  // Backspace removes the whole four-byte character, not its last byte.
  Type("\b");
  EXPECT_EQ(field->text(), "Zoë");
  Type("\b!");
  EXPECT_EQ(field->text(), "Zo!");
  Type("ab");
  EXPECT_EQ(field->text(), "Zo!a");
}

TEST_F(InputFieldFixture, ReturnOrAPressElsewhereEndsTheEdit) {
  TapAt({150, 120});
  // The newline ends the edit on the spot, so the rest of the same input is dropped.
  Type("Bob\nmore");
  EXPECT_EQ(field->text(), "Bob");
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ends, std::vector<std::string>{"Bob"});

  TapAt({150, 120});
  // Focusing again keeps the old text and types at its end, which turns Bob into Bobby.
  Type("by");
  TapAt({900, 600});  // on nothing
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Bob", "Bobby"}));
  Type("zzz");
  EXPECT_EQ(field->text(), "Bobby");
}

TEST_F(InputFieldFixture, DriverTypesIntoTheFieldAsTheKeyboardWould) {
  field->characterLimit = 3;
  // No tap beforehand: TypeInto focuses the field itself, and the limit still cuts the text to
  // three characters.
  ASSERT_TRUE(ui().TypeInto(*field, "Dana"));
  EXPECT_EQ(field->text(), "Dan");
  EXPECT_TRUE(field->focused());
  EXPECT_EQ(shown->text, "Dan");

  int clicks = 0;
  auto& ok = MakeButton("Ok", nullptr, {500, 500}, {100, 50}, &clicks);
  rt.RunFrame();
  ASSERT_TRUE(ui().Click(ok));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ends, std::vector<std::string>{"Dan"}) << "a tap on the button ends the edit";

  field->interactable = false;
  const UiResult refused = ui().TypeInto(*field, "x");
  EXPECT_EQ(refused.error, "input field NameInput is not interactable");
  field->gameObject().SetActive(false);
  // The field is still not interactable here, so being inactive is reported ahead of that.
  EXPECT_EQ(ui().TypeInto(*field, "x").error, "object NameInput is inactive");
  EXPECT_EQ(field->text(), "Dan");
}

TEST_F(InputFieldFixture, HidingTheFocusedFieldEndsTheEdit) {
  TapAt({150, 120});
  Type("Eve");
  field->gameObject().SetActive(false);
  // Runs a frame with the field hidden: the edit ends once with the text so far, and the new
  // character is lost.
  Type("x");
  EXPECT_EQ(ends, std::vector<std::string>{"Eve"});
  EXPECT_EQ(ui().focusedField(), nullptr);
  EXPECT_EQ(field->text(), "Eve");
}

TEST_F(InputFieldFixture, SetTextCutsToTheLimitAndShowsThePlaceholderWhenEmpty) {
  field->characterLimit = 2;
  field->setText("Frank");
  EXPECT_EQ(field->text(), "Fr");
  EXPECT_EQ(shown->text, "Fr");
  EXPECT_FALSE(hint->enabled());
  field->setText("");
  EXPECT_TRUE(hint->enabled());
  // Setting the text reports one change with the text already cut, unlike typing, which reports
  // each character.
  EXPECT_EQ(changes, (std::vector<std::string>{"Fr", ""}));
}
