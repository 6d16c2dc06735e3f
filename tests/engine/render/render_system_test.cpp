/*
 * Checks what RenderSystem gathers from a live scene into a RenderFrame, with no window or GL
 * involved. Tests build objects through the fixture's helpers, run frames of the Runtime where
 * something has to be updated first, and then call Collect and inspect the lists of meshes,
 * shadows, particles and interface items along with the camera and sun. The frame is plain data,
 * so exact values can be compared without reading pixels back. The last test covers what the
 * system answers when there is no window.
 */
#include <gtest/gtest.h>
#include <algorithm>

#include <memory>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// A live fixture scene, collected headless the way the window would draw it.
class RenderSystemTest : public ::testing::Test {
 protected:
  // The pointer is taken before the move, because the Runtime owns the scene from SetActiveScene
  // on.
  void SetUp() override {
    auto s = std::make_unique<Scene>("Fixture");
    scene = s.get();
    rt.SetActiveScene(std::move(s));
  }
  RenderSystem& renderer() { return rt.service<RenderSystem>(); }
  // Starts from a new frame each time, so nothing from an earlier collection can hide a missing
  // item.
  RenderFrame Collect() {
    RenderFrame frame;
    renderer().BuildFrame(frame);
    return frame;
  }
  MeshRenderer& Box(const std::string& name, glm::vec3 position, glm::vec4 colour = glm::vec4(1),
                    GameObject* parent = nullptr) {
    auto& o = GameObject::Create(name, parent);
    o.transform().localPosition = position;
    auto& mesh = o.AddComponent<MeshRenderer>();
    mesh.color = colour;
    return mesh;
  }
  // With anchors and pivot all at (0, 0), anchoredPosition is the offset from the parent's top
  // left corner and sizeDelta is the plain size. This lets the tests work out rectangles by simple
  // addition.
  GameObject& Widget(GameObject& parent, const std::string& name, glm::vec2 topLeft,
                     glm::vec2 size) {
    auto& o = GameObject::Create(name, &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.0f);
    rect.anchoredPosition = topLeft;
    rect.sizeDelta = size;
    return o;
  }

  // Owns the scene and the services; the scene pointer below merely refers into it.
  Runtime rt;
  Scene* scene = nullptr;
};

TEST_F(RenderSystemTest, CollectsEveryEnabledMeshRendererWithItsWorldTransform) {
  auto& parent = GameObject::Create("Barn");
  parent.transform().localPosition = {10, 0, 0};
  parent.transform().localScale = glm::vec3(2.0f);
  MeshRenderer& roof = Box("Roof", {0, 3, 0}, {0.8f, 0.2f, 0.1f, 1}, &parent);
  roof.mesh = PrimitiveKind::Cone;
  roof.shading = Shading::Smooth;
  MeshRenderer& hidden = Box("Hidden", {0, 0, 0});
  hidden.gameObject().SetActive(false);
  MeshRenderer& off = Box("Off", {0, 0, 0});
  off.setEnabled(false);

  RenderFrame frame = Collect();
  ASSERT_EQ(frame.meshes.size(), 1u);
  EXPECT_EQ(frame.meshes[0].kind, PrimitiveKind::Cone);
  EXPECT_EQ(frame.meshes[0].shading, Shading::Smooth);
  EXPECT_EQ(frame.meshes[0].colour, glm::vec4(0.8f, 0.2f, 0.1f, 1));
  // The fourth column of the matrix is the translation. The parent's scale applies to the child's
  // offset before its position is added: (10, 0, 0) + 2 * (0, 3, 0) = (10, 6, 0).
  EXPECT_EQ(glm::vec3(frame.meshes[0].world[3]), glm::vec3(10, 6, 0));
  EXPECT_EQ(frame.meshes[0].world, roof.transform().localToWorld());

  hidden.gameObject().SetActive(true);
  off.setEnabled(true);
  // Switching off the barn hides the roof as its child, while the two boxes switched back on now
  // count, which makes 2.
  parent.SetActive(false);
  frame = Collect();
  EXPECT_EQ(frame.meshes.size(), 2u);

  Destroy(hidden.gameObject());
  // The count is checked after a frame has run, so that the destruction has taken effect; only the
  // box named Off remains.
  rt.RunFrame();
  EXPECT_EQ(Collect().meshes.size(), 1u);
}

// Two meshes are expected both before and after the load, but not the same two: SceneOnly goes and
// Ground comes, while Manager stays.
TEST_F(RenderSystemTest, ObjectsThatLiveAcrossScenesAreDrawnInTheNextScene) {
  rt.scenes().Register("Next", [](Scene& s) { s.Create("Ground").AddComponent<MeshRenderer>(); });
  MeshRenderer& keeper = Box("Manager", {0, 1, 0});
  DontDestroyOnLoad(keeper.gameObject());
  Box("SceneOnly", {0, 2, 0});
  EXPECT_EQ(Collect().meshes.size(), 2u);
  rt.LoadSceneNow("Next");
  rt.RunFrame();
  const RenderFrame frame = Collect();
  ASSERT_EQ(frame.meshes.size(), 2u);
  // The system's own count must agree with the frame, or a renderer from the old scene would still
  // be registered.
  EXPECT_EQ(renderer().meshRendererCount(), 2u);
}

TEST_F(RenderSystemTest, TheRenderingCameraAndTheLightSetTheView) {
  auto& eye = GameObject::Create("Eye");
  eye.transform().localPosition = {0, 1.7f, -5};
  auto& camera = eye.AddComponent<Camera>();
  camera.backgroundColor = {0.1f, 0.2f, 0.3f};
  auto& sun = GameObject::Create("Sun");
  // An unturned light points along z; a quarter turn about x makes that straight down, with a
  // small rounding error, hence the tolerance on the direction.
  sun.transform().setEulerAngles({90, 0, 0});  // pointing straight down
  auto& light = sun.AddComponent<Light>();
  light.color = {1, 0.5f, 0.25f};
  light.intensity = 0.5f;
  light.fog = {true, {0.9f, 0.9f, 0.8f}, 5.0f, 50.0f};

  const RenderFrame frame = Collect();
  EXPECT_EQ(frame.camera.view, camera.viewMatrix());
  EXPECT_EQ(frame.camera.projection, camera.projectionMatrix());
  EXPECT_EQ(frame.camera.skyColour, glm::vec3(0.1f, 0.2f, 0.3f));
  EXPECT_NEAR(frame.sun.direction.y, -1.0f, 1e-5f);
  // Intensity is already multiplied into the colour: (1, 0.5, 0.25) * 0.5.
  EXPECT_EQ(frame.sun.colour, glm::vec3(0.5f, 0.25f, 0.125f));
  EXPECT_EQ(frame.camera.fog.end, 50.0f);

  // Without them a reused frame falls back to the defaults, not to what it held before.
  RenderFrame reused = frame;
  // Disabling the components leaves the objects alive, so the camera can still be asked for the
  // view that must no longer appear in the frame.
  light.setEnabled(false);
  camera.setEnabled(false);
  renderer().BuildFrame(reused);
  EXPECT_EQ(reused.sun.colour, SunLight{}.colour);
  EXPECT_EQ(reused.camera.skyColour, CameraView{}.skyColour);
  EXPECT_NE(reused.camera.view, camera.viewMatrix());
  // A view and projection left at zero could not be inverted and would give infinity or NaN here;
  // the fallback has to be a usable camera.
  EXPECT_TRUE(std::isfinite(glm::inverse(reused.camera.projection * reused.camera.view)[0][0]));
}

TEST_F(RenderSystemTest, MovableThingsCastBlobShadowsOnTheGround) {
  MeshRenderer& ground = Box("Ground", {0, 0, 0});
  ground.mesh = PrimitiveKind::Plane;
  MeshRenderer& egg = Box("Egg", {1, 0.5f, 2});
  egg.mesh = PrimitiveKind::Sphere;
  egg.castShadows = true;
  Box("Fence", {3, 0.5f, 0});  // does not cast

  const RenderFrame frame = Collect();
  ASSERT_EQ(frame.shadows.size(), 1u);
  // The shadow point lies straight below the egg: x and z are kept, and the height of 0.5 drops to
  // the ground at 0.
  EXPECT_EQ(frame.shadows[0].groundPoint, glm::vec3(1, 0, 2));
}

TEST_F(RenderSystemTest, ParticlesOfEnabledParticleSystemsAreDrawn) {
  auto& smoke = GameObject::Create("Smoke");
  auto& particles = smoke.AddComponent<ParticleSystem>();
  // Keeps the system from emitting on its own, so the seven particles emitted below are the only
  // ones.
  particles.playOnAwake = false;
  particles.startSize = 0.3f;
  particles.startColor = {0.5f, 0.5f, 0.5f, 1};
  particles.Emit(7);
  RenderFrame frame = Collect();
  ASSERT_EQ(frame.particles.size(), 7u);
  EXPECT_EQ(frame.particles[0].size, 0.3f);
  EXPECT_EQ(frame.particles[0].colour, glm::vec4(0.5f, 0.5f, 0.5f, 1));
  particles.setEnabled(false);
  EXPECT_TRUE(Collect().particles.empty());
}

// Items are listed in drawing order, a parent before its children and siblings in the order they
// were created. The test relies on this by index: 0 is the panel, 1 the title, 2 the icon, and
// everything from 3 on belongs to the button.
TEST_F(RenderSystemTest, TheInterfaceIsDrawnFromTheWidgetTreeBottomFirst) {
  auto& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  auto& panel = Widget(canvas, "Panel", {100, 100}, {400, 300});
  panel.AddComponent<Image>().color = {1, 1, 1, 0.9f};
  auto& label = Widget(panel, "Title", {10, 10}, {380, 40}).AddComponent<Text>();
  label.text = "Level 2";
  label.fontSize = 32;
  label.alignment = TextAnchor::MiddleCenter;
  auto& picture = Widget(panel, "Icon", {10, 60}, {64, 64}).AddComponent<Image>();
  picture.sprite = Sprite::Solid("Coin", 4, 4, {1, 0.8f, 0, 1});
  auto& ok = Widget(panel, "OkButton", {150, 220}, {100, 50});
  auto& okImage = ok.AddComponent<Image>();
  ok.AddComponent<Button>().targetGraphic = &okImage;
  rt.RunFrame();

  RenderFrame frame = Collect();
  ASSERT_GE(frame.interface.size(), 4u);
  const auto* back = std::get_if<UiImage>(&frame.interface[0]);
  ASSERT_NE(back, nullptr);
  // An Image without a sprite yields no picture, just a rectangle filled with its tint.
  EXPECT_EQ(back->image, nullptr);
  EXPECT_EQ(back->rect.min, glm::vec2(100, 100));
  // Position plus size: (100, 100) + (400, 300).
  EXPECT_EQ(back->rect.max, glm::vec2(500, 400));
  EXPECT_EQ(back->tint.a, 0.9f);

  const auto* title = std::get_if<UiText>(&frame.interface[1]);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text, "Level 2");
  EXPECT_EQ(title->size, 32.0f);
  EXPECT_EQ(title->align, TextAlign::Centre);
  EXPECT_EQ(title->verticalAlign, TextVerticalAlign::Middle);
  EXPECT_EQ(title->rect.min, glm::vec2(110, 110));
  // A plain label has no caret, which is marked by -1 because 0 is a valid place before the first
  // character.
  EXPECT_EQ(title->caretByte, -1);

  const auto* icon = std::get_if<UiImage>(&frame.interface[2]);
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->image, nullptr);
  EXPECT_EQ(icon->image->width, 4);
  EXPECT_EQ(icon->image->name, "Coin");
  EXPECT_EQ(icon->image->pixels, picture.sprite->pixels());
  // The same sprite keeps the same picture, so the renderer keeps its texture.
  EXPECT_EQ(std::get<UiImage>(Collect().interface[2]).image, icon->image);

  // The button's background comes last, as a raised tile of rounded rects, none held yet.
  auto buttonParts = [](const RenderFrame& f) {
    std::vector<UiRoundedRect> parts;
    for (size_t i = 3; i < f.interface.size(); ++i)
      if (const auto* r = std::get_if<UiRoundedRect>(&f.interface[i])) parts.push_back(*r);
    return parts;
  };
  const auto idle = buttonParts(frame);
  // Equal counts mean that each item after the icon is a rounded rect, so the button's Image adds
  // no plain rectangle of its own.
  ASSERT_EQ(idle.size(), frame.interface.size() - 3);
  for (const UiRoundedRect& part : idle) {
    EXPECT_GT(part.cornerRadius, 0.0f);
    EXPECT_FALSE(part.pressed);
    // The button runs from 100 + 150 = 250 to 350 across; the tile may stick out by one pixel on
    // either side.
    EXPECT_GE(part.rect.min.x, 250.0f - 1.0f);
    EXPECT_LE(part.rect.max.x, 350.0f + 1.0f);
  }

  auto& in = rt.input();
  // Inside the button, which covers x from 250 to 350 and y from 320 to 370. The press is written
  // straight into the input state, and the frame below lets the interface react to it before the
  // next collection.
  in.pointerPosition = {300, 340};
  in.pointerDown = true;
  in.pointerPressedThisFrame = true;
  rt.RunFrame();
  const auto held = buttonParts(Collect());
  EXPECT_TRUE(
      std::any_of(held.begin(), held.end(), [](const UiRoundedRect& r) { return r.pressed; }));
}

TEST_F(RenderSystemTest, TheFocusedFieldShowsABlinkingCaret) {
  auto& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  auto& fieldObject = Widget(canvas, "NameInput", {100, 100}, {300, 40});
  fieldObject.AddComponent<Image>();
  auto& text = Widget(fieldObject, "InputText", {0, 0}, {300, 40}).AddComponent<Text>();
  auto& field = fieldObject.AddComponent<InputField>();
  field.textComponent = &text;
  rt.RunFrame();
  // Typing goes through UiSystem, and the frame after it comes before the caret is counted.
  ASSERT_TRUE(rt.service<UiSystem>().TypeInto(field, "Ali"));
  rt.RunFrame();

  // Frames of 1/60 s: over one second the caret shows about half the time, always after "Ali".
  int shown = 0;
  for (int i = 0; i < 60; ++i) {
    rt.RunFrame();
    for (const UiItem& item : Collect().interface)
      if (const auto* t = std::get_if<UiText>(&item); t && t->caretByte >= 0) {
        // The caret is a byte offset into the text, so after the three single-byte letters of
        // "Ali" it is 3.
        EXPECT_EQ(t->caretByte, 3);
        ++shown;
      }
  }
  // Half of 60 frames is 30; five frames of slack either way allow for the point in the blink at
  // which the counting starts.
  EXPECT_GE(shown, 25);
  EXPECT_LE(shown, 35);
}

TEST_F(RenderSystemTest, HeadlessThereIsNothingToDrawOrScreenshot) {
  Box("Crate", {0, 0, 0});
  rt.RunFrame();  // Render() with no window does nothing
  // Statistics come from the GL side, so without a window the pointer is null and callers have to
  // check it.
  EXPECT_EQ(renderer().stats(), nullptr);
  // With no window to measure, the size falls back to the reference area.
  EXPECT_EQ(renderer().screenSize(), glm::vec2(1280, 720));
  // A screenshot has no picture to save here, and it must fail loudly instead of returning as if a
  // file had been written.
  EXPECT_THROW(renderer().Screenshot(testing::TempDir() + "none.png"), std::runtime_error);
}

}  // namespace
}  // namespace engine
