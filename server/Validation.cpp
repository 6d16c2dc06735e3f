/*
 * Checks outside text against the server's rules for identifiers, key names, free text and display
 * names. Identifiers and key names are matched byte by byte against an ASCII set, so their byte
 * length is also their character count. The other checks walk the text through one UTF-8 decoder,
 * which moves the index past each character it accepts and rejects the whole text at the first
 * malformed one.
 */
#include "server/Validation.h"

#include <cstdint>

#include "common/BackendWire.h"

namespace server {
namespace {

bool IsAsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Decodes one character at `i`; false on a malformed sequence.
bool NextCodePoint(std::string_view text, size_t& i, uint32_t& codePoint) {
  // `char` may be signed; without the cast, bytes from 0x80 up could turn negative and pass the
  // ASCII test below.
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length;
  uint32_t minimum;
  if (lead < 0x80) {
    codePoint = lead;
    ++i;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, codePoint = lead & 0x07;
  } else {
    return false;
  }
  if (i + length > text.size()) return false;
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return false;
    // Each continuation byte adds six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives 0xE9.
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // `minimum` catches overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach.
  if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
    return false;
  i += length;
  return true;
}

bool IsControl(uint32_t codePoint) {
  return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0) || codePoint == 0x2028 ||
         codePoint == 0x2029;
}

}  // namespace

bool CountUtf8(std::string_view text, size_t& characters) {
  // On failure this holds the number of characters before the malformed one.
  characters = 0;
  for (size_t i = 0; i < text.size(); ++characters) {
    uint32_t codePoint;
    if (!NextCodePoint(text, i, codePoint)) return false;
  }
  return true;
}

bool IsIdentifier(std::string_view text, size_t maxLength) {
  if (text.empty() || text.size() > maxLength) return false;
  for (unsigned char c : text)
    if (!IsAsciiAlnum(c) && c != '.' && c != '_' && c != ':' && c != '-') return false;
  return true;
}

bool IsKeyName(std::string_view text, size_t maxLength) {
  if (text.empty() || text.size() > maxLength) return false;
  for (unsigned char c : text)
    if (!IsAsciiAlnum(c) && c != '.' && c != '_' && c != '-') return false;
  return true;
}

bool IsPlainText(std::string_view text, size_t maxBytes) {
  if (text.size() > maxBytes) return false;
  for (size_t i = 0; i < text.size();) {
    uint32_t codePoint;
    if (!NextCodePoint(text, i, codePoint) || IsControl(codePoint)) return false;
  }
  return true;
}

bool IsDisplayName(std::string_view text) {
  using namespace common::wire;
  // Four bytes per character at most: a longer text cannot be short enough.
  if (!IsPlainText(text, kMaxDisplayNameLength * 4)) return false;
  size_t characters = 0;
  // The result can be ignored, as IsPlainText has already proved the text valid.
  CountUtf8(text, characters);
  if (characters < kMinDisplayNameLength || characters > kMaxDisplayNameLength) return false;
  return text.find_first_not_of(' ') != std::string_view::npos;
}

}  // namespace server
