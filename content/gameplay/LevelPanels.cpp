#include "content/gameplay/LevelPanels.h"

#include "content/gameplay/Bindings.h"
#include "content/level/PanelBuilder.h"
#include "engine/core/Runtime.h"
#include "game/core/OpenAddress.h"
#include "game/level/HintPanelHandler.h"
#include "game/level/ObjectiveHandler.h"
#include "game/level/RateusPanelHandler.h"

namespace content::gameplay {
namespace {

namespace ui = content::level;
using game::UIManager;

// Quick enough that every description is typed out before its level's opening shot ends.
constexpr float kLetterPause = 0.03f;
constexpr glm::vec4 kFrame{0.55f, 0.78f, 0.42f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr glm::vec4 kGrey{0.55f, 0.55f, 0.6f, 1.0f};

ui::Box At(float x, float y, float w = 240.0f, float h = 70.0f) {
  return {{x, y}, {w, h}};
}

ui::PanelLook Look(glm::vec2 size) {
  ui::PanelLook look;
  look.body.size = size;
  return look;
}

// The objective panel sits low over a light shade, so the opening shot stays in view above it.
void Objective(engine::GameObject& canvas, UIManager& manager,
               std::vector<std::string> descriptions) {
  ui::PanelLook look = Look({900, 260});
  look.body.offset = {0, 210};
  look.backdrop = {0.0f, 0.0f, 0.0f, 0.12f};
  ui::Panel panel = ui::MakePanel(canvas, "ObjectivePanel",
                                  {ui::TextChild("ObjectiveText", "", At(0, -5, 840, 120)),
                                   ui::ButtonChild("OkButton", "OK", At(0, 88, 180, 56)),
                                   ui::TextChild("Title", "Today's chore", At(0, -100, 400, 40))},
                                  look);
  auto& typewriter = panel.root->AddComponent<game::ObjectiveHandler>();
  typewriter.ObjectiveDescriptions = std::move(descriptions);
  typewriter._text = panel.child(0).GetComponent<engine::Text>();
  typewriter.letterPause = kLetterPause;
  typewriter.OkButton = &panel.child(1);
  panel.button(1).onClick.AddListener(
      Call(typewriter, &game::ObjectiveHandler::ObjectPannelOKBtnClick));
  manager.ObjectivePanel = panel.root;
}

void Pause(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel = ui::MakePanel(canvas, "PausePanel",
                                  {ui::Decoration("Frame", kFrame, At(0, 20, 560, 340)),
                                   ui::ButtonChild("ClosePausePanel", "Resume", At(0, -80)),
                                   ui::ButtonChild("Restart", "Restart", At(0, 10)),
                                   ui::ButtonChild("MainMenu", "Main menu", At(0, 100)),
                                   ui::TextChild("Title", "Paused", At(0, -200, 400, 60))},
                                  Look({640, 480}));
  panel.button(1).onClick.AddListener(Call(manager, &UIManager::ClosePausePanel));
  panel.button(2).onClick.AddListener(Call(manager, &UIManager::Restart));
  panel.button(3).onClick.AddListener(Call(manager, &UIManager::MainMenu));
  manager.PausePanel = panel.root;
}

void Win(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel = ui::MakePanel(canvas, "WinPanel",
                                  {ui::ButtonChild("nextlvl", "Next level", At(0, 60)),
                                   ui::ButtonChild("Restart", "Restart", At(-150, 150, 220, 64)),
                                   ui::ButtonChild("MainMenu", "Main menu", At(150, 150, 220, 64)),
                                   ui::Decoration("Stars", kGold, At(0, -110, 360, 120)),
                                   ui::TextChild("Title", "Well done!", At(0, -200, 400, 60))},
                                  Look({640, 480}));
  panel.button(0).onClick.AddListener(Call(manager, &UIManager::nextlvl));
  panel.button(1).onClick.AddListener(Call(manager, &UIManager::Restart));
  panel.button(2).onClick.AddListener(Call(manager, &UIManager::MainMenu));
  manager.WinPanel = panel.root;
}

void Failed(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel = ui::MakePanel(canvas, "FailedPanel",
                                  {ui::ButtonChild("Restart", "Try again", At(0, 70)),
                                   ui::ButtonChild("MainMenu", "Main menu", At(0, 160)),
                                   ui::Decoration("Badge", kGrey, At(0, -90, 260, 120)),
                                   ui::TextChild("Title", "Level failed", At(0, -200, 400, 60))},
                                  Look({640, 480}));
  panel.button(0).onClick.AddListener(Call(manager, &UIManager::Restart));
  panel.button(1).onClick.AddListener(Call(manager, &UIManager::MainMenu));
  manager.FailedPanel = panel.root;
}

void Continue(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel = ui::MakePanel(
      canvas, "ContinuePanel",
      {ui::ButtonChild("WatchVideo", "Watch video", At(-140, 110, 240, 70)),
       ui::ButtonChild("CancelWatchVideo", "No, thanks", At(140, 110, 240, 70)),
       ui::TextChild("Title", "Time is up!", At(0, -140, 400, 60)),
       ui::TextChild("Offer", "Watch a short video for 50 more seconds.", At(0, -30, 560, 90))},
      Look({640, 400}));
  panel.button(0).onClick.AddListener(Call(manager, &UIManager::WatchVideo));
  panel.button(1).onClick.AddListener(Call(manager, &UIManager::CancelWatchVideo));
  manager.ContinuePanel = panel.root;
}

void Hint(engine::GameObject& canvas, UIManager& manager,
          const std::shared_ptr<game::GameData>& record,
          std::vector<std::shared_ptr<const engine::Sprite>> pictures) {
  ui::Panel panel =
      ui::MakePanel(canvas, "HintPanel",
                    {ui::ImageChild("HintImages", glm::vec4(1.0f), At(0, -40, 384, 256)),
                     ui::GrownButtonChild("CoinsBtn", "250 coins", At(-150, 170, 240, 64)),
                     ui::GrownButtonChild("WatchideoBtn", "Watch video", At(150, 170, 240, 64)),
                     ui::GrownButtonChild("BackBtn", "Back", At(270, -215, 120, 56)),
                     ui::TextChild("Title", "Need a hint?", At(0, -215, 360, 50))},
                    Look({720, 520}));
  panel.child(0).SetActive(false);
  auto& handler = panel.root->AddComponent<game::HintPanelHandler>();
  handler.CoinsBtn = &panel.child(1);
  handler.WatchideoBtn = &panel.child(2);
  handler.BackBtn = &panel.child(3);
  handler.Gdata = record;
  handler.HintImages = panel.child(0).GetComponent<engine::Image>();
  handler.LevelHintImage = std::move(pictures);
  panel.button(1).onClick.AddListener(Call(handler, &game::HintPanelHandler::CoinToHint));
  panel.button(2).onClick.AddListener(Call(handler, &game::HintPanelHandler::WatchRewardedVideo));
  panel.button(3).onClick.AddListener(Call(handler, &game::HintPanelHandler::OnHintPanelCloser));
  manager.HintPanel = panel.root;
}

void RateUs(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel =
      ui::MakePanel(canvas, "RateUsPanel",
                    {ui::Decoration("stars", kGold, At(0, -60, 400, 100)),
                     ui::GrownButtonChild("RateusNowBtn", "Rate now", At(0, 60)),
                     ui::GrownButtonChild("MaybLAterBtn", "Maybe later", At(0, 140)),
                     ui::ButtonChild("BackBtn", "X", At(250, -170, 64, 64)),
                     ui::TextChild("Title", "Enjoying the farm?", At(0, -160, 400, 50))},
                    Look({600, 420}));
  auto& handler = panel.root->AddComponent<game::RateusPanelHandler>();
  handler.stars = panel.child(0).GetComponent<engine::Image>();
  handler.RateusNowBtn = &panel.button(1);
  handler.MaybLAterBtn = &panel.button(2);
  handler.BackBtn = &panel.button(3);
  handler.RateUsAndriod = engine::Runtime::current().service<game::WebAddresses>().storePage;
  panel.button(1).onClick.AddListener(Call(handler, &game::RateusPanelHandler::RateUsButtonClick));
  panel.button(2).onClick.AddListener(
      Call(handler, &game::RateusPanelHandler::OnRateUsPanelClosser));
  panel.button(3).onClick.AddListener(
      Call(handler, &game::RateusPanelHandler::OnRateUsPanelClosser));
  manager.RateUsPanel = panel.root;
}

}  // namespace

void BuildLevelPanels(engine::GameObject& canvas, UIManager& manager,
                      const std::shared_ptr<game::GameData>& record,
                      std::vector<std::string> descriptions,
                      std::vector<std::shared_ptr<const engine::Sprite>> hintPictures) {
  Objective(canvas, manager, std::move(descriptions));
  Pause(canvas, manager);
  Continue(canvas, manager);
  Failed(canvas, manager);
  Win(canvas, manager);
  Hint(canvas, manager, record, std::move(hintPictures));
  RateUs(canvas, manager);
}

}  // namespace content::gameplay
