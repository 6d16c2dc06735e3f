/*
 * Fetches the configuration text, has it parsed and spreads the result over the player record.
 * GdataInititalizationFromServer drives it: the download helper returns a filled ServerDataAds,
 * the switches and campaign texts are copied one by one, and the three SetPriority methods store
 * the network orders. The two kinds of failure end differently. A failed download gives an empty
 * record, which turns the switches off and clears the orders, while an unreadable document is
 * logged and leaves the player record as it was.
 */
#include <array>

#include "engine/services/Http.h"
#include "engine/services/Log.h"
#include "game/ads/AdConfigReader.h"
#include "game/ads/MonetizationManager.h"

// The remote ad configuration: one download per run, copied into the player record.

namespace game {
namespace {

// A switch is on only for the exact text "true".
bool Switch(const std::optional<std::string>& value) {
  // "True" and "1" are off, and so is a missing value. A bare JSON true is on, because the reader
  // stores it as the text "true".
  return value && *value == "true";
}

using Order = std::array<std::optional<std::string>, 3>;

// The three entries of an order, stored as they are, in order.
void StoreOrder(const std::array<std::optional<std::string>*, 3>& fields, Order values) {
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = std::move(values[i]);
}

}  // namespace

// A failed download (no connection, an error status, the time limit, a body over the bound)
// counts as an empty text, unannounced. The limit keeps a dead server from freezing the game's
// first frame.
std::string MonetizationManager::DownloadText(const std::string& address) {
  engine::HttpRequest request;
  request.url = address;
  request.timeoutSeconds = kConfigTimeLimitSeconds;
  request.maxBodyBytes = kAdConfigMaxBytes;
  engine::HttpResponse response = engine::Http::Send(request);
  return response.ok ? std::move(response.body) : std::string();
}

template <>
ServerDataAds MonetizationManager::_download_serialized_json_data<ServerDataAds>(
    const std::string& address) {
  const std::string text = DownloadText(address);
  // ReadServerDataAds expects a non-empty document, so an empty text is turned into an empty
  // record here instead of being reported as an error.
  if (text.empty()) return ServerDataAds{};
  return ReadServerDataAds(text);
}

void MonetizationManager::GdataInititalizationFromServer() {
  ServerDataAds server;
  try {
    server = _download_serialized_json_data<ServerDataAds>(url);
  } catch (const AdConfigError& e) {
    engine::Log::Error(e.what());
    // Nothing has been written to the player record yet, so it keeps the values it already had.
    return;
  }
  GameData& data = record();
  // Each field is assigned whether or not the document had its key, so a switch left out of the
  // document goes off even if it was on before.
  data.LevelFailInstertial = Switch(server.LevelFailInstertitial);
  data.PauseButtonInstertial = Switch(server.PauseButtonInstertitial);
  data.LevelCompleteInstertial = Switch(server.LevelCompleteInstertitial);
  data.MenuButtonInstertial = Switch(server.MainMenuInstertitial);
  data.PlayButtonInstertial = Switch(server.PlayButtonInstertitial);
  data.OtherBanner = Switch(server.OtherBanner);
  data.GamePlayBanner = Switch(server.GamePlayBanner);
  data.RewardedVideoServer = Switch(server.Rewarded);
  // Copied as optionals: a missing text clears the old one, and the cross-promotion panel reads it
  // as empty.
  data.CompaignName = server.CompaignName;
  data.CompaignURL = server.CompaignURL;
  data.CompaignImgUrl = server.CompaignImgURL;
  data.ShowCompaign = Switch(server.ShowCompaign);
  data.GPtoMM = Switch(server.GPtoMM);
  SetPriorityInterstitial(server.FirstPriorityInsterstitial, server.SecondPriorityInsterstitial,
                          server.ThirdPriorityInsterstitial);
  SetPriorityRewarded(server.FirstPriorityRewarded, server.SecondPriorityRewarded,
                      server.ThirdPriorityRewarded);
  SetPriorityBanner(server.FirstPriorityBanner, server.SecondPriorityBanner,
                    server.ThirdPriorityBanner);
}

// Replaces the whole order: an absent argument clears its entry and does not keep the earlier
// network there.
void MonetizationManager::SetPriorityInterstitial(std::optional<std::string> first,
                                                  std::optional<std::string> second,
                                                  std::optional<std::string> third) {
  GameData& d = record();
  StoreOrder(
      {&d.FirstPriorityInterstitial, &d.SecondPriorityInterstitial, &d.ThirdPriorityInterstitial},
      {std::move(first), std::move(second), std::move(third)});
}

void MonetizationManager::SetPriorityRewarded(std::optional<std::string> first,
                                              std::optional<std::string> second,
                                              std::optional<std::string> third) {
  GameData& d = record();
  StoreOrder({&d.FirstPriorityRewarded, &d.SecondPriorityRewarded, &d.ThirdPriorityRewarded},
             {std::move(first), std::move(second), std::move(third)});
}

// The first entry matters most here, as ShowBanner and DestoryBanner both pick their network from
// it.
void MonetizationManager::SetPriorityBanner(std::optional<std::string> first,
                                            std::optional<std::string> second,
                                            std::optional<std::string> third) {
  GameData& d = record();
  StoreOrder({&d.FirstPriorityBanner, &d.SecondPriorityBanner, &d.ThirdPriorityBanner},
             {std::move(first), std::move(second), std::move(third)});
}

}  // namespace game
