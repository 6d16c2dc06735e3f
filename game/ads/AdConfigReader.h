#pragma once
#include <stdexcept>
#include <string>

#include "game/ads/ServerDataAds.h"

namespace game {

// The document's text is not a configuration: not JSON, too deep, null, not an object, or a value
// that cannot be read as a text. The message says which.
struct AdConfigError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The longest configuration document read, and the deepest nesting.
inline constexpr size_t kAdConfigMaxBytes = 256 * 1024;
inline constexpr int kAdConfigMaxDepth = 16;

// Fills a new record from a non-empty document. Each key sets the property of that exact name or,
// where none has it, the property whose name differs only in letter case; other keys are ignored.
// Strings are taken as they are, null as none, and a bare true, false or number as its JSON
// spelling; arrays and objects are refused. Throws AdConfigError.
ServerDataAds ReadServerDataAds(const std::string& text);

}  // namespace game
