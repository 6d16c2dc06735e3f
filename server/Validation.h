#pragma once
#include <cstddef>
#include <string_view>

namespace server {

// Identifiers (titles, custom and device identifiers, account ids): 1 to `maxLength` characters
// of letters, digits and . _ : -
bool IsIdentifier(std::string_view text, size_t maxLength);
// Free texts (device names, senders, message bodies): valid UTF-8 without control characters.
bool IsPlainText(std::string_view text, size_t maxBytes);
// Display names: plain text of 3 to 25 characters that is not only blanks.
bool IsDisplayName(std::string_view text);
// User-data keys and statistic names: 1 to `maxLength` of letters, digits and . _ -
bool IsKeyName(std::string_view text, size_t maxLength);
// Valid UTF-8 (no overlong forms, no surrogates); counts the characters.
bool CountUtf8(std::string_view text, size_t& characters);

}  // namespace server
