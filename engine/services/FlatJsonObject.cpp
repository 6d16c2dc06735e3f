#include "engine/services/FlatJsonObject.h"

#include <cctype>
#include <cmath>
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

// The text with every number too large for a double replaced by an empty array, so that the
// rest can still be read; `replaced` says whether there was one.
std::string WithoutOverflowingNumbers(std::string_view text, bool& replaced) {
  std::string out;
  out.reserve(text.size());
  bool inString = false;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (inString) {
      out.push_back(c);
      if (c == '\\' && i + 1 < text.size())
        out.push_back(text[++i]);
      else if (c == '"')
        inString = false;
      ++i;
      continue;
    }
    if (c == '"') inString = true;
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
  const std::string mended = WithoutOverflowingNumbers(text, replaced);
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
