/*
 * Builds the main menu scene: a sound catalogue, the menu handler, the Back key and a canvas with
 * the sign, coins, name, buttons and panels. BuildMainMenu creates the handler before the canvas
 * because the helpers store widget pointers in its fields and bind buttons to its methods.
 * Afterwards control runs the other way: a press goes through Call to the handler. The data record
 * and web addresses come from runtime services, which must exist before the scene is built.
 */
#include "content/frontend/FrontEndScenes.h"
#include "content/frontend/MenuPanelsContent.h"
#include "content/frontend/SceneKit.h"
#include "content/gameplay/Bindings.h"
#include "content/gameplay/InterfaceArt.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/core/GameDataAsset.h"
#include "game/core/OpenAddress.h"
#include "game/frontend/BackKey.h"
#include "game/frontend/MainMenuHandler.h"

namespace content::frontend {
namespace {

using game::MainMenuHandler;
using gameplay::Call;
namespace ui = content::level;

void Logo(engine::GameObject& canvas, MainMenuHandler& menu) {
  engine::Image& sign = ui::MakeImage(canvas, "Logo", colours::kBarn, At(0, -190, 560, 150));
  sign.frame = {26.0f, 8.0f, {0.98f, 0.92f, 0.78f, 1.0f}, 30.0f};
  engine::GameObject& logo = sign.gameObject();
  ui::MakeImage(logo, "Roof", colours::kGold, At(0, -62, 500, 20)).frame = {10.0f, 0.0f, {}, 0.0f};
  ui::MakeText(logo, "Title", "FarmDay", At(0, 8, 540, 110), 88, colours::kWhite);
  // Roof and Title are children of the sign, so this one pointer reaches the whole logo.
  menu.Logo = &logo;
}

// The coins on a dark rounded backing, as on the hint panel where they are spent.
void TopBar(engine::GameObject& canvas, MainMenuHandler& menu) {
  // The corner value of 31 is half the bar's height of 62, which rounds its ends fully.
  ui::MakeImage(canvas, "CoinBar", {0.36f, 0.22f, 0.1f, 0.85f},
                {{120, 50}, {200, 62}, {0.0f, 0.0f}})
      .frame = {31.0f, 0.0f, {}, 0.0f};
  ui::MakeImage(canvas, "CoinIcon", colours::kWhite, {{60, 50}, {48, 48}, {0.0f, 0.0f}},
                gameplay::CoinPicture(64));
  menu.MenuCoinText = &ui::MakeText(canvas, "MenuCoinText", "0",
                                    {{160, 50}, {140, 50}, {0.0f, 0.0f}}, 34, colours::kWhite);
  // Anchored to the right edge: centred 220 to its left and 400 wide, the text box ends 20 short
  // of the edge.
  menu.NameText = &ui::MakeText(canvas, "NameText", "", {{-220, 50}, {400, 50}, {1.0f, 0.0f}}, 34);
}

void Buttons(engine::GameObject& canvas, MainMenuHandler& menu) {
  menu.PlayBtn = &ui::MakeButton(canvas, "PlayBtn", "Play", At(0, 40, 340, 116),
                                 Call(menu, &MainMenuHandler::OnPlay), colours::kGreen);
  ui::MarkAsMainAction(*menu.PlayBtn);
  // The four smaller buttons share this height; centres 220 apart and widths of 200 leave gaps of
  // 20.
  const float y = 210.0f;
  ui::MakeButton(canvas, "OpenSettings", "Settings", At(-330, y, 200, 76),
                 Call(menu, &MainMenuHandler::OpenSettings));
  ui::MakeButton(canvas, "RateUsBtn", "Rate us", At(-110, y, 200, 76),
                 Call(menu, &MainMenuHandler::RateUsBtn));
  ui::MakeButton(canvas, "PrivacyBtnClick", "Privacy", At(110, y, 200, 76),
                 Call(menu, &MainMenuHandler::PrivacyBtnClick));
  ui::MakeButton(canvas, "OpenExitPannel", "Exit", At(330, y, 200, 76),
                 Call(menu, &MainMenuHandler::OpenExitPannel));
  // These names must match the ones given to MakeButton above, because each lookup's result is
  // dereferenced at once.
  for (const char* name : {"OpenSettings", "RateUsBtn", "PrivacyBtnClick", "OpenExitPannel"})
    ui::MarkAsOtherAction(*canvas.FindChild(name)->GetComponent<engine::Button>());
}

}  // namespace

void BuildMainMenu(engine::Scene& scene) {
  MakeClipCatalogue(scene);
  auto& menu = scene.Create("MainMenuHandler").AddComponent<MainMenuHandler>();
  menu.GData = engine::Runtime::current().service<game::GameDataAsset>().record();
  const auto& addresses = engine::Runtime::current().service<game::WebAddresses>();
  menu.PrivacyPolicy = addresses.privacyPolicy;
  menu.RateUsAndriod = addresses.storePage;
  menu.gameObject().AddComponent<game::BackKey>().onBack = Call(menu, &MainMenuHandler::Back);

  engine::GameObject& canvas = MakeBackdropCanvas(scene);
  Logo(canvas, menu);
  TopBar(canvas, menu);
  Buttons(canvas, menu);
  BuildMenuPanels(canvas, menu);
}

}  // namespace content::frontend
