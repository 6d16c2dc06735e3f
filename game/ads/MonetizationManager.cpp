/*
 * Keeps one manager alive across scenes, gives its object the three network adapters and picks one
 * of them when an ad is asked for. Awake settles which manager stays; Start then adds the
 * adapters, hands them their ids and banner side, and fetches the configuration into the player
 * record. Interstitials and rewarded videos each walk an order of three entries: the Priority
 * method takes an entry, and the Switch method tries it and may go back for the next. Banners do
 * not walk and use the first entry alone.
 */
#include "game/ads/MonetizationManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/ads/AdmobMonetization.h"
#include "game/ads/FBMonetization.h"
#include "game/ads/UnityMonetization.h"
#include "game/ads/Waterfall.h"
#include "game/level/UIManager.h"

// Creation, start, the waterfalls and the banner.

namespace game {

// A second manager (its scene loaded again) goes away at once and takes no part.
void MonetizationManager::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  if (instance) {
    // Start tests this flag, so a manager on its way out adds no adapters and starts no second
    // download.
    discarded_ = true;
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
}

void MonetizationManager::Start() {
  if (discarded_) return;
  auto& fb = gameObject().AddComponent<FBMonetization>();
  auto& admob = gameObject().AddComponent<AdmobMonetization>();
  auto& unity = gameObject().AddComponent<UnityMonetization>();
  fb.FBInstertitialAd = FBInterstitialId;
  fb.FBRewardedAd = FBRewardedId;
  fb.FBBannerAd = FBBannerId;
  admob.AdmobInterstitialAd = AdmobInterstitialId;
  admob.AdmobRewardedAd = AdmobRewardedId;
  admob.AdmobBannerAd = AdmobBannerId;
  unity.UnityGameId = UnityId;
  // Has to follow the AddComponent calls, because it finds the adapters by GetComponent and skips
  // those that are not there.
  BannerPosition();
  // Comes last because it waits for the download and throws when there is no player record; the
  // adapters are set up by then.
  GdataInititalizationFromServer();
}

void MonetizationManager::BannerPosition() {
  const bool bottom = BannerAdPosition == BannerAdPos::BOTTOM;
  if (auto* fb = GetComponent<FBMonetization>())
    fb->BannerAdPosition =
        bottom ? FBMonetization::BannerAdPos::BOTTOM : FBMonetization::BannerAdPos::TOP;
  if (auto* admob = GetComponent<AdmobMonetization>())
    admob->BannerAdPosition =
        bottom ? AdmobMonetization::BannerAdPos::BOTTOM : AdmobMonetization::BannerAdPos::TOP;
  if (auto* unity = GetComponent<UnityMonetization>())
    unity->BannerAdPosition =
        bottom ? UnityMonetization::BannerAdPos::BOTTOM : UnityMonetization::BannerAdPos::TOP;
}

GameData& MonetizationManager::record() const {
  // A missing record is a setup mistake, so it throws here and callers can use the reference
  // without a test.
  if (!Gdata) throw std::logic_error("MonetizationManager has no player record (Gdata)");
  return *Gdata;
}

void MonetizationManager::ShowInterstitialMediation(bool MediationCheck) {
  if (MediationCheck) PriorityInterstitial();
}

void MonetizationManager::ShowInterstitialMainMenuToLevel(bool MediationCheck) {
  // While the campaign is on, chk makes the panel and the interstitial take turns. With chk true
  // the first call shows the panel and lowers chk, the second goes to the waterfall and raises it,
  // and the third shows the panel again. A call with MediationCheck false in the interstitial's
  // turn shows nothing and leaves chk down.
  if (record().ShowCompaign && chk) {
    chk = false;
    ShowCrossPromo();
  } else if (MediationCheck) {
    chk = true;
    PriorityInterstitial();
  }
}

void MonetizationManager::ShowInterstitialMediationGamePlayToMainMenu(bool MediationCheck,
                                                                      bool OurCheck) {
  // The game's own panel wins when both checks are true.
  if (OurCheck)
    ShowCrossPromo();
  else if (MediationCheck)
    PriorityInterstitial();
}

void MonetizationManager::ShowRewardedVideoMediation() {
  if (record().RewardedVideoServer) PriorityRewarded();
}

void MonetizationManager::LoadInterstitialMediation() {
  if (auto* admob = GetComponent<AdmobMonetization>()) admob->LoadInterstitialAdmob();
  if (auto* fb = GetComponent<FBMonetization>()) fb->LoadInterstitialFB();
}

void MonetizationManager::LoadRewardedVideoMediation() {
  if (auto* admob = GetComponent<AdmobMonetization>()) admob->LoadRewardedVideoAdmob();
  if (auto* fb = GetComponent<FBMonetization>()) fb->LoadRewardedVideoFB();
}

void MonetizationManager::LoadBanner() {
  if (auto* fb = GetComponent<FBMonetization>()) fb->LoadBannerFB();
  if (auto* admob = GetComponent<AdmobMonetization>()) admob->AssignBannerPoitions();
  if (auto* unity = GetComponent<UnityMonetization>()) unity->SetBannerPosition();
  // The positions are handed over before this, since Admob builds its banner view only when shown
  // and takes the stored position then. The delay also gives the Fb view requested above time to
  // load.
  Invoke([this] { ShowBanner(); }, 2.0f);
}

void MonetizationManager::ShowBanner() {
  PriorityBanner(record().FirstPriorityBanner);
}

void MonetizationManager::PriorityBanner(const std::optional<std::string>& priority) {
  // The names must match exactly. An absent or unknown one shows no banner, and the second and
  // third entries are not tried in its place.
  if (!priority) return;
  if (*priority == "Fb") {
    if (auto* fb = GetComponent<FBMonetization>()) {
      fb->ShowBannerFB();
      fb->SetAdViewPosition();
    }
  } else if (*priority == "Admob") {
    if (auto* admob = GetComponent<AdmobMonetization>()) admob->ShowBannerAdmob();
  } else if (*priority == "Unity") {
    if (auto* unity = GetComponent<UnityMonetization>()) unity->ShowBanner();
  }
}

void MonetizationManager::DestoryBanner() {
  const std::optional<std::string>& priority = record().FirstPriorityBanner;
  if (!priority) return;
  if (*priority == "Fb") {
    if (auto* fb = GetComponent<FBMonetization>()) fb->DestroyBannerFB();
  } else if (*priority == "Admob") {
    if (auto* admob = GetComponent<AdmobMonetization>()) admob->DestroyBannerAdmob();
  } else if (*priority == "Unity") {
    if (auto* unity = GetComponent<UnityMonetization>()) unity->DestoryBannerUnity();
  }
}

// Dropped when no level is running.
void MonetizationManager::RewardedVideoComplete() {
  if (UIManager* ui = UIManager::instance.get()) ui->OnRewardedVideoChecker();
}

void MonetizationManager::PriorityInterstitial() {
  const GameData& d = record();
  // SwitchInterstitial calls back here when its entry has nothing to show, so the two methods
  // alternate until Try returns something other than NextEntry or TakeNext returns false.
  if (waterfall::TakeNext(countInterstitialPriority, Interstitialpriorirty,
                          d.FirstPriorityInterstitial, d.SecondPriorityInterstitial,
                          d.ThirdPriorityInterstitial))
    SwitchInterstitial();
}

void MonetizationManager::SwitchInterstitial() {
  // An adapter may be null here. Only the readiness test checks for that, so the show step must
  // not run unless the test has returned true. Asking Admob also has an effect: when its ad is not
  // loaded, the question itself starts a new request.
  auto* fb = GetComponent<FBMonetization>();
  auto* admob = GetComponent<AdmobMonetization>();
  auto* unity = GetComponent<UnityMonetization>();
  const waterfall::Step step = waterfall::Try(
      Interstitialpriorirty, countInterstitialPriority,
      {{"Fb", [fb] { return fb && fb->FbInterstitialLoaded; }, [fb] { fb->ShowInterstitialFB(); }},
       {"Admob", [admob] { return admob && admob->AdmobInterstitialLoaded(); },
        [admob] { admob->ShowInterstitialAdmob(); }},
       {"Unity", [unity] { return unity && unity->UnityInterstitialLoaded(); },
        [unity] { unity->ShowInterstitialUnity(); }}});
  if (step == waterfall::Step::NextEntry) PriorityInterstitial();
}

void MonetizationManager::PriorityRewarded() {
  const GameData& d = record();
  // The counter and the current entry are separate from the interstitial ones, so neither walk
  // moves the other along.
  if (waterfall::TakeNext(countRewardedPriority, Rewardedpriorirty, d.FirstPriorityRewarded,
                          d.SecondPriorityRewarded, d.ThirdPriorityRewarded))
    SwitchRewarded();
}

void MonetizationManager::SwitchRewarded() {
  auto* fb = GetComponent<FBMonetization>();
  auto* admob = GetComponent<AdmobMonetization>();
  auto* unity = GetComponent<UnityMonetization>();
  const waterfall::Step step = waterfall::Try(
      Rewardedpriorirty, countRewardedPriority,
      {{"Fb", [fb] { return fb && fb->FbRewardedLoaded; }, [fb] { fb->ShowRewardedVideoFB(); }},
       {"Admob", [admob] { return admob && admob->AdmobRewardedLoaded(); },
        [admob] { admob->ShowRewardedVideoAdmob(); }},
       {"Unity", [unity] { return unity && unity->UnityRewardedLoaded(); },
        [unity] { unity->ShowRewardedVideoUnity(); }}});
  if (step == waterfall::Step::NextEntry) PriorityRewarded();
}

}  // namespace game
