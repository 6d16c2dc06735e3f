/*
 * Builds a simple main menu out of primitive shapes and one Play button, and hands the game's
 * scene builders to the runtime under their names. A click on Play looks up the game manager,
 * stores the chosen level in it and then asks it for the "GamePlay" scene. The functions outside
 * the unnamed namespace are also defined in content/Scenes.cpp, so a program can link only one of
 * the two files.
 */
#include "content/Scenes.h"

#include <algorithm>

#include "content/Testbed.h"
#include "content/gameplay/GamePlayScene.h"
#include "content/gameplay/Levels.h"
#include "content/gameplay/RunObjects.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelSetting.h"

// Until the menus land, the first scene is a small stand-in: a ground, a few shapes and a Play
// button that opens the highest unlocked level.
namespace content {
namespace {
engine::RectTransform& Rect(engine::GameObject& o, glm::vec2 position, glm::vec2 size) {
  auto& r = o.AddComponent<engine::RectTransform>();
  r.anchoredPosition = position;
  r.sizeDelta = size;
  return r;
}

// Returns the mesh component so that a caller can change what differs from the defaults in the
// same statement, as the cube does with castShadows and the ball with shading.
engine::MeshRenderer& Shape(engine::Scene& scene, const char* name, engine::PrimitiveKind kind,
                            glm::vec3 position, glm::vec3 scale, glm::vec4 colour) {
  auto& o = scene.Create(name);
  o.transform().localPosition = position;
  o.transform().localScale = scale;
  auto& mesh = o.AddComponent<engine::MeshRenderer>();
  mesh.mesh = kind;
  mesh.color = colour;
  return mesh;
}

void BuildPlaceholder(engine::Scene& scene) {
  using engine::PrimitiveKind;
  auto& camera = scene.Create("MainCamera");
  camera.tag = "MainCamera";
  camera.transform().localPosition = {0, 3, -6};
  // Comes after the position, because the direction depends on where the camera stands. From (0,
  // 3, -6) to the cube's centre at (0, 1, 5) the view drops 2 over 11 units, about 10 degrees
  // downward.
  camera.transform().LookAt({0, 1, 5});
  camera.AddComponent<engine::Camera>();
  auto& sun = scene.Create("Sun");
  sun.transform().setEulerAngles(
      {50, -30, 0});  // the light travels along the object's forward axis
  sun.AddComponent<engine::Light>();
  Shape(scene, "Ground", PrimitiveKind::Plane, {0, 0, 0}, {40, 1, 40}, {0.45f, 0.7f, 0.3f, 1});
  Shape(scene, "Cube", PrimitiveKind::Cube, {0, 1, 5}, {2, 2, 2}, {0.85f, 0.3f, 0.25f, 1})
      .castShadows = true;
  Shape(scene, "Ball", PrimitiveKind::Sphere, {-3, 0.75f, 6}, glm::vec3(1.5f),
        {0.95f, 0.8f, 0.2f, 1})
      .shading = engine::Shading::Smooth;
  Shape(scene, "Silo", PrimitiveKind::Cylinder, {3.5f, 1.5f, 7}, {1.5f, 1.5f, 1.5f},
        {0.6f, 0.6f, 0.65f, 1});
  Shape(scene, "SiloRoof", PrimitiveKind::Cone, {3.5f, 3.5f, 7}, {1.7f, 1.0f, 1.7f},
        {0.7f, 0.25f, 0.2f, 1});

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
  // Keeps the address of the image on the same object. This relies on components staying where
  // they are when more are added, as the Button was added after the image.
  button.targetGraphic = &face;
  auto& label = scene.Create("Label", &play);
  auto& labelText = label.AddComponent<engine::Text>();
  label.AddComponent<engine::RectTransform>().FillParent();
  labelText.text = "Play";
  labelText.fontSize = 40;
  labelText.alignment = engine::TextAnchor::MiddleCenter;
  labelText.color = {1, 1, 1, 1};
  // The label fills the whole button, so it is taken out of pointer hit tests to leave the tap to
  // the button.
  labelText.raycastTarget = false;
  // Until level selection lands, Play opens the highest unlocked level.
  button.onClick.AddListener([] {
    // The manager is looked up at click time and nothing is captured, so the listener holds no
    // pointer that could outlive its object. Without a manager or its player record a click does
    // nothing.
    auto* manager = game::GameManager::Instance.get();
    if (!manager || !manager->GData) return;
    // Level indices start at 0, so a LevelCompleted of 3 opens index 3, the fourth level. With 10
    // levels all completed, min gives 9, the last valid index. The choice is stored before the
    // scene change, so it is in place whenever the next scene is built.
    manager->levelSelected =
        std::min(manager->GData->LevelCompleted, content::gameplay::LevelCount() - 1);
    manager->ChangeScene("GamePlay");
  });
}
}  // namespace

void RegisterScenes(engine::Runtime& runtime) {
  runtime.scenes().Register("MainMenu", BuildPlaceholder);
  runtime.scenes().Register("Testbed", BuildTestbed);
  gameplay::RegisterGamePlayScene(runtime);
}

void MakePersistentObjects(engine::Runtime& runtime) {
  gameplay::MakeRunObjects(runtime);
}

// Has to be a name that RegisterScenes registers; both spell it out as a literal, so change them
// together.
std::string FirstScene() {
  return "MainMenu";
}

}  // namespace content
