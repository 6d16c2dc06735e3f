#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/ads/AdManagerSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdConfigAddress.h"
#include "game/ads/AdmobMonetization.h"
#include "game/ads/FBMonetization.h"
#include "game/ads/MonetizationManager.h"
#include "game/ads/UnityMonetization.h"
#include "game/core/GameDataAsset.h"
#include "platform/ads/AdFillScript.h"
#include "platform/ads/AdScreen.h"
#include "tests/game/core/LogCapture.h"

// The ad manager as the game's scene sets it up, its configuration at `url`; its first frame
// (which applies the configuration) is the caller's to run.
inline game::MonetizationManager& MakeAdManager(engine::Runtime& rt, const std::string& url) {
  rt.service<game::AdConfigAddress>().url = url;
  engine::GameObject& object = rt.persistentScene().Create("MonetizationManager");
  auto& manager = object.AddComponent<game::MonetizationManager>();
  content::ads::SetUpMonetizationManager(manager, rt);
  return manager;
}

// A run of its own with an empty current scene, for a test that starts the game several times.
struct FreshRun {
  FreshRun() {
    rt.service<engine::UiSystem>();
    rt.SetActiveScene(std::make_unique<engine::Scene>("Fixture"));
  }
  game::GameData& Record() { return *rt.service<game::GameDataAsset>().record(); }
  void Frame() { rt.RunFrame(1.0 / 60.0); }
  engine::Runtime rt;
};

// A run with the ad manager set up as the game's scene sets it up, its configuration at `url`,
// and an empty current scene. Frames are 1/60 s of real time, as headless.
class AdsFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  AdsFixture() {
    rt.service<engine::UiSystem>();
    rt.SetActiveScene(std::make_unique<engine::Scene>("Fixture"));
  }

  game::GameData& Record() { return *rt.service<game::GameDataAsset>().record(); }

  // Makes the manager; its first frame (run here) makes the adapters and applies the document.
  game::MonetizationManager& StartManager(const std::string& url) {
    game::MonetizationManager& manager = MakeAdManager(rt, url);
    Frame();
    return manager;
  }

  void Frame() { rt.RunFrame(kFrame); }
  void RunFor(double seconds) {
    const double end = rt.clock().realTime + seconds - kFrame / 2;
    while (rt.clock().realTime < end) Frame();
  }

  // One of the adapters the manager made on its object.
  template <class T>
  T& Adapter() {
    T* adapter = rt.FindObjectOfType<T>();
    if (!adapter) throw std::logic_error(std::string("no adapter ") + T::kTypeName);
    return *adapter;
  }

  platform::ads::AdFillScript& Fill() { return rt.service<platform::ads::AdFillScript>(); }
  void SetFill(const char* network, platform::ads::AdKind kind, bool fill, double latency = 0.5) {
    Fill().Set(network, kind, {fill, latency});
  }
  // No network fills anything: the starting point of the waterfall tests.
  void FillNothing() {
    using platform::ads::AdKind;
    for (const char* network : {"Admob", "Fb", "Unity"})
      for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
        SetFill(network, kind, false);
  }
  platform::ads::AdScreen& Screen() { return rt.service<platform::ads::AdScreen>(); }
  // "Admob interstitial", or "" when nothing full-screen is up.
  std::string Showing() {
    const platform::ads::FullScreenAd* ad = Screen().showing();
    if (!ad) return "";
    return ad->network + " " + platform::ads::KindName(ad->kind);
  }
  std::string BannerNetwork() {
    auto banner = Screen().banner();
    return banner ? banner->network : "";
  }

  engine::Runtime rt;
  LogCapture log;
};
