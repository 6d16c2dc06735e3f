// The driver's view of the ad networks: `ads` reports what is on screen, `ad_fill` scripts the
// stand-in networks' loads and `ad_finish` ends the full-screen ad on screen.
#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "game/ads/MonetizationManager.h"
#include "platform/ads/AdFillScript.h"
#include "platform/ads/AdKind.h"
#include "platform/ads/AdScreen.h"

namespace app {
namespace {

namespace ads = platform::ads;

// In seconds; the error text in FillRuleField repeats this number and must change with it.
constexpr double kLongestLatency = 3600.0;

// A missing screen service and a screen without a full-screen ad both give null.
Json Showing(const ads::AdScreen* screen) {
  const ads::FullScreenAd* ad = screen ? screen->showing() : nullptr;
  if (!ad) return nullptr;
  return {{"network", ad->network}, {"kind", ads::KindName(ad->kind)}};
}

// The position has two forms: "top" or "bottom" when the banner sits at an edge, otherwise an [x,
// y] pair.
Json Banner(const ads::AdScreen* screen) {
  std::optional<ads::BannerState> banner = screen ? screen->banner() : std::nullopt;
  if (!banner) return nullptr;
  Json answer = {{"network", banner->network}};
  if (banner->spot.edge)
    answer["position"] = *banner->spot.edge == ads::BannerEdge::Top ? "top" : "bottom";
  else
    answer["position"] = {banner->spot.point.x, banner->spot.point.y};
  return answer;
}

Json Opened(engine::Runtime& runtime) {
  auto* application = runtime.findService<engine::Application>();
  return application ? Json(application->opened()) : Json::array();
}

// The fill field is required; without latency the rule keeps its own default.
ads::FillRule FillRuleField(const Json& request) {
  ads::FillRule rule;
  rule.fill = Driver::BoolField(request, "fill");
  if (request.contains("latency")) {
    rule.latency = Driver::NumberField(request, "latency");
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(rule.latency >= 0.0 && rule.latency <= kLongestLatency))
      throw DriverError("field \"latency\" must be between 0 and 3600 seconds");
  }
  return rule;
}

}  // namespace

void RegisterAdCommands(Driver& driver) {
  // The handlers capture a plain pointer; the driver stores them itself, so it is alive whenever
  // it calls one.
  Driver* d = &driver;
  driver.Register("ads", [d](const Json&) {
    engine::Runtime& runtime = d->runtime();
    const auto* screen = runtime.findService<ads::AdScreen>();
    game::MonetizationManager* manager = game::MonetizationManager::instance.get();
    return Json{{"showing", Showing(screen)},
                {"banner", Banner(screen)},
                {"crossPromo", manager ? manager->OpenCrossPromoCount() : 0},
                {"opened", Opened(runtime)}};
  });
  driver.Register("ad_fill", [d](const Json& r) {
    const std::string network = Driver::StringField(r, "network");
    if (!ads::IsNetworkName(network))
      throw DriverError("field \"network\" must be \"Admob\", \"Fb\" or \"Unity\"");
    const std::optional<ads::AdKind> kind = ads::ParseKind(Driver::StringField(r, "kind"));
    if (!kind)
      throw DriverError("field \"kind\" must be \"interstitial\", \"rewarded\" or \"banner\"");
    // The name and kind checks above, and FillRuleField here, throw before Set is entered, so a
    // refused request leaves the script's rules as they were.
    d->runtime().service<ads::AdFillScript>().Set(network, *kind, FillRuleField(r));
    return Json::object();
  });
  driver.Register("ad_finish", [d](const Json& r) {
    const std::optional<ads::AdOutcome> outcome =
        ads::ParseOutcome(Driver::StringField(r, "outcome"));
    if (!outcome)
      throw DriverError(
          "field \"outcome\" must be \"completed\", \"skipped\", \"closed\" or \"failed\"");
    // Finish returns false when there was no full-screen ad to end, which becomes an error answer
    // and not a silent success.
    if (!d->runtime().service<ads::AdScreen>().Finish(*outcome))
      throw DriverError("no full-screen ad is on screen");
    return Json::object();
  });
}

}  // namespace app
