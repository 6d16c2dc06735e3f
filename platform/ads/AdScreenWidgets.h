#pragma once
#include <functional>
#include <string>

#include "platform/ads/AdScreen.h"

namespace engine {
class Scene;
class GameObject;
class Text;
}  // namespace engine

namespace platform::ads {

// The widgets of a full-screen ad: a canvas over everything with a shade that takes every tap,
// a card naming the network and kind ("AdTitle"), a countdown text ("AdCountdown") and a close
// button ("AdCloseButton", hidden until the ad may be closed).
struct FullScreenWidgets {
  engine::GameObject* root = nullptr;
  engine::GameObject* closeButton = nullptr;
  engine::Text* countdown = nullptr;
};
FullScreenWidgets MakeFullScreenAd(engine::Scene& scene, const FullScreenAd& ad,
                                   std::function<void()> onClose);

// A banner strip named "<network>Banner" across the screen's width, on a canvas of its own.
engine::GameObject& MakeBannerStrip(engine::Scene& scene, const std::string& network,
                                    const BannerSpot& spot);

}  // namespace platform::ads
