/*
 * Parses JSON text under a size and a depth bound and reports a refusal or a syntax error as text
 * instead of an exception.
 */
#include "common/BoundedJson.h"

#include <exception>

namespace common {

ParsedJson ParseBoundedJson(std::string_view text, JsonBounds bounds) {
  ParsedJson out;
  if (text.size() > bounds.maxBytes) {
    out.error = "the document is larger than " + std::to_string(bounds.maxBytes) + " bytes";
    return out;
  }
  bool tooDeep = false;
  // Returning false makes the parser drop the value and read on, not stop, so tooDeep stays set
  // once raised and is checked both after the parse and in the catch. With maxDepth 1, {"a":1}
  // passes, while {"a":{"b":1}} reaches depth 2 at "b" and is refused.
  auto depthGuard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (static_cast<size_t>(depth) > bounds.maxDepth) tooDeep = true;
    return !tooDeep;
  };
  try {
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), depthGuard);
    if (tooDeep) {
      out.error = "the document is nested deeper than " + std::to_string(bounds.maxDepth);
      return out;
    }
    out.value = std::move(parsed);
  } catch (const std::exception& e) {
    out.error = tooDeep ? "the document is nested deeper than " + std::to_string(bounds.maxDepth)
                        : std::string("not JSON: ") + e.what();
  }
  return out;
}

}  // namespace common
