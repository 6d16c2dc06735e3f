#pragma once
#include <optional>
#include <string>

namespace platform::ads {

// The three kinds of ad every network stand-in serves.
enum class AdKind { Interstitial, Rewarded, Banner };

// How a full-screen ad ended: watched to the end, skipped or closed early by the player, or torn
// down by the system before it could close.
enum class AdOutcome { Completed, Skipped, Closed, Failed };

// "interstitial", "rewarded", "banner"; and back (nothing for any other text).
const char* KindName(AdKind kind);
std::optional<AdKind> ParseKind(const std::string& text);
// "completed", "skipped", "closed", "failed"; and back.
const char* OutcomeName(AdOutcome outcome);
std::optional<AdOutcome> ParseOutcome(const std::string& text);

// The network names the stand-ins answer to, as the driver and the ad configuration spell them.
inline constexpr const char* kAdmob = "Admob";
inline constexpr const char* kFb = "Fb";
inline constexpr const char* kUnity = "Unity";
bool IsNetworkName(const std::string& text);

}  // namespace platform::ads
