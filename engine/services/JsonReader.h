#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The bounds every reader of outside JSON text applies.
struct JsonLimits {
  std::size_t maxBytes = 1 << 20;
  int maxDepth = 64;  // nested objects and arrays; the top-level value is depth 1
};

// Either the document or a one-sentence reason it was refused.
struct JsonReadResult {
  std::optional<nlohmann::json> value;
  std::string error;
};

// Reads one JSON document. Never throws: text over `maxBytes`, nesting deeper than `maxDepth`,
// numbers that do not fit a double (1e400), invalid UTF-8 and syntax errors all come back as an
// error. Depth is checked while parsing, without recursion, so any depth of input is safe.
JsonReadResult ReadJson(std::string_view text, const JsonLimits& limits = {});

}  // namespace engine
