/*
 * Turns the text of an ad configuration into a ServerDataAds record. The text is parsed within a
 * size and a depth bound and must hold a JSON object, whose keys are then looked up in the
 * record's own property table. Refused input comes out as an AdConfigError, so a caller never
 * receives a half-filled record.
 */
#include "game/ads/AdConfigReader.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/services/JsonReader.h"

namespace game {
namespace {

using Json = nlohmann::json;

Json ParseBounded(const std::string& text) {
  engine::JsonReadResult read = engine::ReadJson(text, {kAdConfigMaxBytes, kAdConfigMaxDepth});
  if (!read.value) throw AdConfigError("the ad configuration cannot be read: " + read.error);
  return std::move(*read.value);
}

bool SameLettersIgnoringCase(const std::string& a, const char* b) {
  const std::string other(b);
  // The sizes are compared first because std::equal reads as many characters of `other` as `a`
  // has.
  return a.size() == other.size() &&
         std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

const ServerDataAds::Property* PropertyFor(const std::string& key, bool exact) {
  for (const auto& property : ServerDataAds::Properties())
    if (exact ? key == property.name : SameLettersIgnoringCase(key, property.name))
      return &property;
  return nullptr;
}

ServerDataAds::Text TextOf(const std::string& key, const Json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  // A bare true becomes the text "true", the same as the quoted form.
  if (value.is_boolean() || value.is_number()) return value.dump();
  throw AdConfigError("the ad configuration's \"" + key + "\" is not a text");
}

}  // namespace

ServerDataAds ReadServerDataAds(const std::string& text) {
  const Json document = ParseBounded(text);
  if (document.is_null()) throw AdConfigError("the ad configuration is null");
  if (!document.is_object()) throw AdConfigError("the ad configuration is not a JSON object");

  ServerDataAds record;
  // Keys that name a property exactly win over those that match it only ignoring case.
  for (const bool exact : {false, true})
    for (const auto& [key, value] : document.items()) {
      const bool isExact = PropertyFor(key, true) != nullptr;
      // The first pass takes the keys without an exact match, the second the exact ones. For a
      // property named Rewarded, "rewarded" is stored first and "Rewarded" then overwrites it.
      if (exact != isExact) continue;
      if (const auto* property = PropertyFor(key, exact))
        record.*(property->field) = TextOf(key, value);
    }
  return record;
}

}  // namespace game
