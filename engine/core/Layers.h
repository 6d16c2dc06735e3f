#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The named layer table: 32 layers, bit i of a mask selects layer i.
struct LayerMask {
  static constexpr int kCount = 32;
  static int NameToLayer(std::string_view name);  // -1 when no layer has that name
  static std::string LayerToName(int layer);      // "" for an unnamed layer
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t kEverything = 0xFFFFFFFFu;
  // Every layer but "Ignore Raycast": what ray casts use unless told otherwise.
  static uint32_t DefaultRaycastLayers();
};

}  // namespace engine
