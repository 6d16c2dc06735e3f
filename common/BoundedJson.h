#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace common {

struct JsonBounds {
  size_t maxBytes = 64 * 1024;
  size_t maxDepth = 16;
};

struct ParsedJson {
  std::optional<nlohmann::json> value;
  std::string error;  // why `value` is empty
};

// Reads a JSON text from outside (a request body, an answer). Refuses texts over the size bound
// or nested deeper than the depth bound before building anything; never throws.
ParsedJson ParseBoundedJson(std::string_view text, JsonBounds bounds = {});

}  // namespace common
