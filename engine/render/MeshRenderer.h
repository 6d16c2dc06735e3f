#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"

namespace engine {

// Draws one unit primitive (sizes in RenderFrame.h) with its object's world transform, in a flat
// colour. castShadows puts a soft blob shadow on the ground under it, for things that move.
class MeshRenderer : public Component {
  ENGINE_COMPONENT(MeshRenderer)
 public:
  PrimitiveKind mesh = PrimitiveKind::Cube;
  glm::vec4 color{1.0f};  // alpha below 1 draws see-through
  Shading shading = Shading::Flat;
  bool castShadows = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
