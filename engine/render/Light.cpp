/*
 * Registers the light with the render system while enabled and packs its settings into a SunLight;
 * intensity scales the direct colour but not the ambient.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

SunLight Light::sun() const {
  SunLight s;
  s.direction = transform().forward();
  s.colour = color * intensity;
  s.ambient = ambientColor;
  return s;
}

void Light::OnEnable() {
  Runtime::current().service<RenderSystem>().Register(*this);
}

void Light::OnDisable() {
  // Disabling does nothing when no render system is found.
  if (auto* renderer = Runtime::current().findService<RenderSystem>()) renderer->Unregister(*this);
}

}  // namespace engine
