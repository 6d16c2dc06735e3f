/*
 * Lets the driver read widgets and operate them. Handlers find the object, demand the component
 * they need through Require, and then either describe it or pass the action to UiSystem. Refusals
 * from UiSystem come back as results, which Check turns into the DriverError that the other
 * failures already use. TextShownBy is also handed to the driver as its text reader.
 */
#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace app {
namespace {
Json Colour(const glm::vec4& c) {
  return Json::array({c.r, c.g, c.b, c.a});
}

// The reference is never null: a missing component throws, with `what` ending the sentence, as in
// "Door" is not a button.
template <class T>
T& Require(engine::GameObject& object, const char* what) {
  T* component = object.GetComponent<T>();
  if (!component) throw DriverError("\"" + object.name + "\" is not " + what);
  return *component;
}

// The input field is asked first, so an object with both components gives the field's text. An
// object with neither gives nullopt, which differs from an empty text.
std::optional<std::string> TextShownBy(engine::GameObject& object) {
  if (auto* field = object.GetComponent<engine::InputField>()) return field->text();
  if (auto* text = object.GetComponent<engine::Text>()) return text->text;
  return std::nullopt;
}

void Check(const engine::UiResult& result) {
  if (!result) throw DriverError(result.error);
}
}  // namespace

void RegisterUiCommands(Driver& driver) {
  Driver* d = &driver;
  driver.SetTextReader(TextShownBy);
  driver.Register("text", [d](const Json& r) {
    engine::GameObject& o = d->ObjectField(r);
    if (auto* field = o.GetComponent<engine::InputField>()) {
      // The field's colour is that of the text component that displays it, or opaque white when it
      // has none.
      engine::Text* shown = field->textComponent.get();
      return Json{{"text", field->text()},
                  {"color", Colour(shown ? shown->color : glm::vec4(1.0f))}};
    }
    auto& text = Require<engine::Text>(o, "a text widget");
    return Json{{"text", text.text}, {"color", Colour(text.color)}};
  });
  driver.Register("image", [d](const Json& r) {
    auto& image = Require<engine::Image>(d->ObjectField(r), "an image");
    // An image may have no sprite; the answer then has a null name and the size [0, 0].
    const auto& sprite = image.activeSprite();
    return Json{
        {"color", Colour(image.color)},
        {"sprite", sprite ? Json(sprite->name()) : Json(nullptr)},
        {"size", sprite ? Json::array({sprite->width(), sprite->height()}) : Json::array({0, 0})}};
  });
  driver.Register("button", [d](const Json& r) {
    engine::GameObject& o = d->ObjectField(r);
    auto& button = Require<engine::Button>(o, "a button");
    return Json{{"interactable", button.interactable}, {"visible", engine::UiSystem::IsShown(o)}};
  });
  driver.Register("slider", [d](const Json& r) {
    engine::GameObject& o = d->ObjectField(r);
    auto& slider = Require<engine::Slider>(o, "a slider");
    return Json{{"value", slider.value()}, {"visible", engine::UiSystem::IsShown(o)}};
  });
  driver.Register("click", [d](const Json& r) {
    auto& button = Require<engine::Button>(d->ObjectField(r), "a button");
    // The click goes through UiSystem, so a click it refuses becomes an error and not an empty
    // success.
    Check(d->runtime().service<engine::UiSystem>().Click(button));
    return Json::object();
  });
  driver.Register("type", [d](const Json& r) {
    auto& field = Require<engine::InputField>(d->ObjectField(r), "an input field");
    Check(d->runtime().service<engine::UiSystem>().TypeInto(field, Driver::StringField(r, "text")));
    // Read back from the field, so the answer shows what the field holds after typing, not what
    // was sent.
    return Json{{"text", field.text()}};
  });
}

}  // namespace app
