/*
 * Keeps the component in the render system's mesh list while it is enabled; disabling tolerates a
 * render system that is absent.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void MeshRenderer::OnEnable() {
  Runtime::current().service<RenderSystem>().Register(*this);
}

void MeshRenderer::OnDisable() {
  if (auto* renderer = Runtime::current().findService<RenderSystem>()) renderer->Unregister(*this);
}

}  // namespace engine
