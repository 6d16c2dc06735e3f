#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/render/RgbaImage.h"

namespace engine {

// Everything one frame draws, as plain data. Built by the render system from the scene (or by hand
// in tests and benchmarks) and handed to the renderer; nothing here touches OpenGL.

// Unit primitives, centred on the origin of their object:
//   Cube 1×1×1; Sphere diameter 1; Cylinder and Capsule diameter 1, 2 high along Y;
//   Cone base diameter 1 at y = -0.5, apex at y = +0.5; Plane 10×10 in XZ facing +Y.
enum class PrimitiveKind { Cube, Sphere, Cylinder, Capsule, Cone, Plane };
inline constexpr int kPrimitiveKindCount = 6;

// Flat: one normal per face (the faceted low-poly look). Smooth: normals shared at vertices.
enum class Shading { Flat, Smooth };

struct FogSettings {
  bool enabled = true;
  glm::vec3 colour{0.78f, 0.87f, 0.95f};
  float start = 40.0f;  // distance from the eye where fog begins
  float end = 160.0f;   // distance where it is complete
};

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 skyColour{0.55f, 0.75f, 0.95f};
  FogSettings fog;
};

// One directional light. Lit colour = base × (ambient + colour × wrapped diffuse).
struct SunLight {
  glm::vec3 direction{-0.4f, -1.0f, -0.3f};  // the way the light travels
  glm::vec3 colour{0.62f, 0.6f, 0.55f};
  glm::vec3 ambient{0.45f, 0.47f, 0.52f};
};

struct MeshInstance {
  PrimitiveKind kind = PrimitiveKind::Cube;
  Shading shading = Shading::Flat;
  glm::mat4 world{1.0f};
  glm::vec4 colour{1.0f};  // alpha below 1 draws blended, after the opaque meshes
};

// A dark soft disc lying on the ground (horizontal) at a point.
struct BlobShadow {
  glm::vec3 groundPoint{0.0f};
  float radius = 0.5f;
  float strength = 0.45f;  // darkness at the centre, 0..1
};

struct Particle {
  glm::vec3 position{0.0f};
  glm::vec4 colour{1.0f};
  float size = 0.2f;  // world units across
};

// Interface items, in 1280×720 reference pixels, origin top left; drawn in list order. A plain
// quad or rounded rect that spans the whole reference width (or height) is stretched to the
// window's edges on that axis, so shades and bars leave no band where the window's shape differs.
struct UiRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec2 size() const { return max - min; }
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y;
  }
};

struct UiRoundedRect {
  UiRect rect;
  glm::vec4 colour{1.0f};
  float cornerRadius = 0.0f;
  bool pressed = false;   // a held button: darker and pushed in a little
  float softness = 0.0f;  // width of the blurred edge, reference pixels (0: one window pixel)
};

struct UiImage {
  UiRect rect;
  std::shared_ptr<const RgbaImage> image;  // none: a plain tinted quad
  glm::vec4 tint{1.0f};
  UiRect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};  // part of the picture shown, 0..1, v down
};

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct UiText {
  std::string text;  // UTF-8; '\n' breaks a line
  UiRect rect;
  float size = 24.0f;  // pixel height of a line of this font, in reference pixels
  glm::vec4 colour{0.1f, 0.1f, 0.1f, 1.0f};
  TextAlign align = TextAlign::Left;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
  bool wrap = true;    // break lines at spaces to stay inside the rect's width
  int caretByte = -1;  // draw a caret before this byte of text (text.size(): at the end); -1 none
  glm::vec4 caretColour{0.1f, 0.1f, 0.1f, 1.0f};
  // The widget's scale: the text is laid out in rect's size divided by it (its own, unscaled
  // size) and the result drawn scaled by it, so a growing panel's text grows as one piece.
  glm::vec2 scale{1.0f};
  glm::vec4 outline{0.0f};  // a dark rim around the letters when its alpha is above 0
};

using UiItem = std::variant<UiRoundedRect, UiImage, UiText>;

struct RenderFrame {
  CameraView camera;
  SunLight sun;
  std::vector<MeshInstance> meshes;
  std::vector<BlobShadow> shadows;
  std::vector<Particle> particles;
  std::vector<UiItem> interface;

  void Clear() {
    meshes.clear();
    shadows.clear();
    particles.clear();
    interface.clear();
  }
  template <class Item>
  void Add(Item&& item) {
    interface.emplace_back(std::forward<Item>(item));
  }
};

}  // namespace engine
