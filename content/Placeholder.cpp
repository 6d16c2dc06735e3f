#include "content/Scenes.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Until the game's own scenes land, the first scene is a small stand-in: a ground, a cube and a
// labelled button that counts its presses, enough to see the window, drive the game and take
// screenshots.
namespace content {
namespace {
engine::RectTransform& Rect(engine::GameObject& o, glm::vec2 position, glm::vec2 size) {
  auto& r = o.AddComponent<engine::RectTransform>();
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return r;
}

void BuildPlaceholder(engine::Scene& scene) {
  auto& ground = scene.Create("Ground");
  ground.transform().localScale = {20, 0.2f, 20};
  auto& cube = scene.Create("Cube");
  cube.transform().localPosition = {0, 1, 5};

  auto& canvas = scene.Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  auto& title = scene.Create("Title", &canvas);
  Rect(title, {0, -250}, {800, 80});
  auto& titleText = title.AddComponent<engine::Text>();
  titleText.text = "FarmDay";
  titleText.fontSize = 64;
  titleText.alignment = engine::TextAnchor::MiddleCenter;

  auto& play = scene.Create("PlayButton", &canvas);
  Rect(play, {0, 200}, {320, 90});
  auto& face = play.AddComponent<engine::Image>();
  face.color = {0.36f, 0.68f, 0.3f, 1.0f};
  auto& button = play.AddComponent<engine::Button>();
  button.targetGraphic = &face;
  auto& label = scene.Create("Label", &play);
  auto& labelText = label.AddComponent<engine::Text>();
  label.AddComponent<engine::RectTransform>().FillParent();
  labelText.text = "Play";
  labelText.fontSize = 40;
  labelText.alignment = engine::TextAnchor::MiddleCenter;
  labelText.color = {1, 1, 1, 1};
  labelText.raycastTarget = false;
  engine::Ref<engine::Text> shown(&labelText);
  button.onClick.AddListener([shown, presses = 0]() mutable {
    if (auto* t = shown.get()) t->text = "Pressed " + std::to_string(++presses);
  });
}
}  // namespace

void RegisterScenes(engine::Runtime& runtime) {
  runtime.scenes().Register("MainMenu", BuildPlaceholder);
}

void MakePersistentObjects(engine::Runtime&) {}

std::string FirstScene() {
  return "MainMenu";
}

}  // namespace content
