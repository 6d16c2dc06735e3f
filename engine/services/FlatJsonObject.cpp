#include "engine/services/FlatJsonObject.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/services/JsonReader.h"

namespace engine {
namespace {

struct NotAnObject {};

std::optional<FlatJsonObject> ParseFlat(std::string_view text, std::size_t maxBytes,
                                        std::string& error) {
  FlatJsonObject flat;
  std::string memberName;
  const auto keepFlat = [&](int depth, nlohmann::json::parse_event_t event,
                            nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    if (depth == 0 && event == Event::array_start) throw NotAnObject{};
    if (depth == 1 && event == Event::key) memberName = parsed.get<std::string>();
    const bool opens = event == Event::object_start || event == Event::array_start;
    if (opens && depth >= 1) {
      if (depth == 1) flat.nested.insert(memberName);
      return false;
    }
    return true;
  };
  try {
    flat.members = nlohmann::json::parse(text.begin(), text.end(), keepFlat, true, false);
  } catch (const NotAnObject&) {
    error = "not a JSON object";
    return std::nullopt;
  } catch (const std::exception&) {
    // The bounded reader words every other refusal; it fails on the same text.
    error = ReadJson(text, {.maxBytes = maxBytes}).error;
    if (error.empty()) error = "not JSON";
    return std::nullopt;
  }
  if (!flat.members.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  return flat;
}

// Well-formed UTF-8 as JSON wants it: shortest forms only, no surrogates, at most U+10FFFF.
bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    uint32_t point = 0, lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
      length = 2, point = lead & 0x1Fu, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, point = lead & 0x0Fu, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, point = lead & 0x07u, lowest = 0x10000;
    } else {
      return false;
    }
    if (i + length > bytes.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3Fu);
    }
    if (point < lowest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// The code unit of a \uXXXX escape at `at`, or -1 when there is none.
long EscapedUnit(std::string_view token, std::size_t at) {
  if (at + 6 > token.size() || token[at] != '\\' || token[at + 1] != 'u') return -1;
  const std::string hex(token.substr(at + 2, 4));
  if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return -1;
  return std::strtol(hex.c_str(), nullptr, 16);
}

// Whether the escapes of a string token pair every surrogate, as JSON wants.
bool SurrogatesPaired(std::string_view token) {
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (token[i] != '\\') continue;
    const long unit = EscapedUnit(token, i);
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      const long low = EscapedUnit(token, i + 6);
      if (low < 0xDC00 || low > 0xDFFF) return false;
      i += 11;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      return false;
    } else {
      ++i;  // the escaped character
    }
  }
  return true;
}

// The index just past the closing quote of the string opening at `start`, or npos.
std::size_t StringEnd(std::string_view text, std::size_t start) {
  for (std::size_t i = start + 1; i < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '"')
      return i + 1;
  }
  return std::string_view::npos;
}

// The text with every number too large for a double and every string that is not UTF-8
// replaced by an empty array, so that the rest can still be read; `replaced` says whether there
// was one.
std::string WithoutUnreadableValues(std::string_view text, bool& replaced) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t end = StringEnd(text, i);
      if (end == std::string_view::npos) {
        out += text.substr(i);
        break;
      }
      const std::string_view token = text.substr(i, end - i);
      if (IsUtf8(token) && SurrogatesPaired(token)) {
        out += token;
      } else {
        out += "[]";
        replaced = true;
      }
      i = end;
      continue;
    }
    if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) {
      out.push_back(c);
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) ||
            std::string_view("+-.eE").find(text[end]) != std::string_view::npos))
      ++end;
    const std::string token(text.substr(i, end - i));
    if (std::isfinite(std::strtod(token.c_str(), nullptr))) {
      out += token;
    } else {
      out += "[]";
      replaced = true;
    }
    i = end;
  }
  return out;
}

std::optional<FlatJsonObject> ReadFlat(std::string_view text, std::size_t maxBytes,
                                       std::string& error) {
  if (text.size() > maxBytes) {
    error = ReadJson(text, {.maxBytes = maxBytes}).error;
    return std::nullopt;
  }
  auto flat = ParseFlat(text, maxBytes, error);
  if (flat) return flat;
  bool replaced = false;
  const std::string mended = WithoutUnreadableValues(text, replaced);
  if (!replaced) return std::nullopt;
  std::string ignored;
  return ParseFlat(mended, maxBytes, ignored);
}

}  // namespace

std::optional<FlatJsonObject> ReadFlatJsonObject(std::string_view text, std::size_t maxBytes,
                                                 std::string& error) {
  try {
    return ReadFlat(text, maxBytes, error);
  } catch (const std::exception& e) {  // out of memory, at worst
    error = e.what();
    return std::nullopt;
  }
}

}  // namespace engine
