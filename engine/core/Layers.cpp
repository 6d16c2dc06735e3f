/*
 * Maps layer names to bit positions by their index in one table, and builds masks from them.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
constexpr std::array<std::string_view, LayerMask::kCount> kLayerNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "CropCut",
};
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // The slots past the initializers are empty views, so an empty name would match one of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (kLayerNames[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return "";
  return std::string(kLayerNames[layer]);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return mask;
}

uint32_t LayerMask::DefaultRaycastLayers() {
  // The name sits at index 2, giving 0xFFFFFFFB.
  return kEverything & ~(1u << NameToLayer("Ignore Raycast"));
}

}  // namespace engine
