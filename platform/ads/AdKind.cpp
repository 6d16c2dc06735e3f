/*
 * Translates ad kinds and outcomes to and from text. Each enum has one table that is searched in
 * both directions, so writing and parsing share the same spelling.
 */
#include "platform/ads/AdKind.h"

#include <array>
#include <utility>

namespace platform::ads {
namespace {
// The size is written out, so adding a kind means raising it as well as adding a row.
constexpr std::array<std::pair<AdKind, const char*>, 3> kKinds = {{
    {AdKind::Interstitial, "interstitial"},
    {AdKind::Rewarded, "rewarded"},
    {AdKind::Banner, "banner"},
}};
constexpr std::array<std::pair<AdOutcome, const char*>, 4> kOutcomes = {{
    {AdOutcome::Completed, "completed"},
    {AdOutcome::Skipped, "skipped"},
    {AdOutcome::Closed, "closed"},
    {AdOutcome::Failed, "failed"},
}};

template <class T, size_t N>
const char* NameIn(const std::array<std::pair<T, const char*>, N>& table, T value) {
  for (const auto& [v, name] : table)
    if (v == value) return name;
  // A value without a row gives an empty text rather than null, so the result can always be made
  // into a string.
  return "";
}

template <class T, size_t N>
std::optional<T> ValueIn(const std::array<std::pair<T, const char*>, N>& table,
                         const std::string& text) {
  // Compares the characters exactly, so "Banner" does not match "banner".
  for (const auto& [v, name] : table)
    if (text == name) return v;
  return std::nullopt;
}
}  // namespace

const char* KindName(AdKind kind) {
  return NameIn(kKinds, kind);
}
std::optional<AdKind> ParseKind(const std::string& text) {
  return ValueIn(kKinds, text);
}
const char* OutcomeName(AdOutcome outcome) {
  return NameIn(kOutcomes, outcome);
}
std::optional<AdOutcome> ParseOutcome(const std::string& text) {
  return ValueIn(kOutcomes, text);
}

bool IsNetworkName(const std::string& text) {
  return text == kAdmob || text == kFb || text == kUnity;
}

}  // namespace platform::ads
