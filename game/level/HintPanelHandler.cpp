#include "game/level/HintPanelHandler.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "game/ads/MonetizationManager.h"
#include "game/level/LevelContext.h"
#include "game/level/LevelRules.h"
#include "game/level/PanelMotion.h"
#include "game/level/UIManager.h"

namespace game {
namespace {

using Object = engine::Ref<engine::GameObject>;

constexpr panel::Motion kGrow = panel::kPopIn;
constexpr panel::Motion kShrink = panel::kPopOut;

}  // namespace

// Offers that an unlock has switched off are scaled but stay hidden.
void HintPanelHandler::OnHintPanelOpener() {
  panel::ScaleTo(CoinsBtn.get(), kGrow, [watch = WatchideoBtn, back = BackBtn] {
    panel::ScaleTo(watch.get(), kGrow, [back] { panel::ScaleTo(back.get(), kGrow); });
  });
}

// The game runs again at once; the panel takes about a second more to close.
void HintPanelHandler::OnHintPanelCloser() {
  engine::Time::setTimeScale(1.0f);
  UIManager* ui = UIManager::instance.get();
  const Object hintPanel = ui ? ui->HintPanel : Object(&gameObject());
  const Object playerPanel = ui ? ui->PlayerPanel : Object();
  auto closeThePanel = [hintPanel, playerPanel] {
    panel::ScaleTo(panel::Body(hintPanel.get()), kShrink, [hintPanel, playerPanel] {
      panel::SetActive(hintPanel.get(), false);
      panel::SetActive(playerPanel.get(), true);
    });
  };
  panel::ScaleTo(BackBtn.get(), kShrink, [watch = WatchideoBtn, coins = CoinsBtn, closeThePanel] {
    panel::ScaleTo(watch.get(), kShrink,
                   [coins, closeThePanel] { panel::ScaleTo(coins.get(), kShrink, closeThePanel); });
  });
}

// Too few coins: nothing happens and nothing is said.
void HintPanelHandler::CoinToHint() {
  GameData& data = record();
  if (data.Coins < levels::kHintPrice) return;
  data.Coins -= levels::kHintPrice;
  SendGameData();
  OnHIntSuccessfulyGot();
}

void HintPanelHandler::WatchRewardedVideo() {
  if (MonetizationManager* ads = AdManager()) ads->ShowRewardedVideoMediation();
}

void HintPanelHandler::OnHIntSuccessfulyGot() {
  panel::SetActive(CoinsBtn.get(), false);
  panel::SetActive(WatchideoBtn.get(), false);
  if (const LevelSetting* level = CurrentLevelSetting())
    if (level->HintNumber) HintIndex = *level->HintNumber;
  if (!HintImages) return;
  // A hint number without a picture (a level without a hint, a short list) shows the image as
  // it is rather than reading past the list.
  if (HintIndex >= 0 && static_cast<size_t>(HintIndex) < LevelHintImage.size())
    HintImages->sprite = LevelHintImage[static_cast<size_t>(HintIndex)];
  HintImages->gameObject().SetActive(true);
}

GameData& HintPanelHandler::record() const {
  if (!Gdata) throw std::logic_error("HintPanelHandler has no player record (Gdata)");
  return *Gdata;
}

}  // namespace game
