/*
 * Creates the plain objects that scenery and tools are made of, each a child of the given parent
 * and in that parent's scene. Prop gives the visible shape, Block adds a collider to it, and
 * Barrier has the collider without the shape.
 */
#include "content/gameplay/Props.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content::gameplay {

engine::GameObject& Group(engine::GameObject& parent, const std::string& name, glm::vec3 position,
                          float yawDegrees) {
  engine::GameObject& group = parent.scene().Create(name, &parent);
  group.transform().localPosition = position;
  // A group turns about the vertical axis only; a caller that needs a tilt sets the angles again
  // afterwards.
  group.transform().setLocalEulerAngles({0.0f, yawDegrees, 0.0f});
  return group;
}

engine::GameObject& Prop(engine::GameObject& parent, const std::string& name,
                         engine::PrimitiveKind kind, glm::vec4 colour, Place place) {
  engine::GameObject& prop = parent.scene().Create(name, &parent);
  engine::Transform& t = prop.transform();
  t.localPosition = place.position;
  t.localScale = place.scale;
  if (place.euler != glm::vec3(0.0f)) t.setLocalEulerAngles(place.euler);
  auto& renderer = prop.AddComponent<engine::MeshRenderer>();
  renderer.mesh = kind;
  renderer.color = colour;
  return prop;
}

engine::GameObject& Block(engine::GameObject& parent, const std::string& name, glm::vec4 colour,
                          Place place) {
  engine::GameObject& block = Prop(parent, name, engine::PrimitiveKind::Cube, colour, place);
  block.AddComponent<engine::BoxCollider>();  // size 1, scaled with the cube
  return block;
}

// With no renderer it stays unseen. The collider keeps its default size and is stretched by the
// object's scale, as in Block.
engine::GameObject& Barrier(engine::GameObject& parent, const std::string& name, Place place) {
  engine::GameObject& barrier = parent.scene().Create(name, &parent);
  barrier.transform().localPosition = place.position;
  barrier.transform().localScale = place.scale;
  if (place.euler != glm::vec3(0.0f)) barrier.transform().setLocalEulerAngles(place.euler);
  barrier.AddComponent<engine::BoxCollider>();
  return barrier;
}

// An object without a renderer is left as it is. The same object comes back, so the call can wrap
// a Prop or Block.
engine::GameObject& CastsShadow(engine::GameObject& prop) {
  if (auto* renderer = prop.GetComponent<engine::MeshRenderer>()) renderer->castShadows = true;
  return prop;
}

}  // namespace content::gameplay
