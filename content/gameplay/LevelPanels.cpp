/*
 * Builds the panels that open over a running level and connects them to the game code. Each helper
 * gives MakePanel an ordered list of children, wires the buttons by their place in that list, adds
 * button styles and pictures where needed, and stores the finished root in the matching field of
 * the UIManager. The objective, hint and rate-us panels also carry a handler component on their
 * root, which their buttons call; the buttons of the other panels call the manager directly.
 * Because children are found by index, inserting one early in a list shifts every index after it.
 */
#include "content/gameplay/LevelPanels.h"

#include "content/gameplay/Bindings.h"
#include "content/gameplay/CoinCounter.h"
#include "content/gameplay/HintTeaser.h"
#include "content/gameplay/InterfaceArt.h"
#include "content/level/PanelBuilder.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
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
// The pause panel's inlay: a darker shade of the body, so the green main button stands out on it.
constexpr glm::vec4 kFrame{0.93f, 0.84f, 0.66f, 1.0f};
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The alpha of 0.85 lets a little of the panel's body show through behind the coin count.
constexpr glm::vec4 kCounterColour{0.36f, 0.22f, 0.1f, 0.85f};
constexpr glm::vec4 kCardColour{0.95f, 0.87f, 0.7f, 1.0f};
// The edge of the pause panel's frame repeats these numbers, so a new shade has to be entered
// there too if the two are to match.
constexpr glm::vec4 kCardEdge{0.78f, 0.62f, 0.42f, 1.0f};
// Buttons stay at least 44 window pixels each way down to an 800×480 screen (scale 0.625).
constexpr float kButtonHeight = 76.0f;

ui::Box At(float x, float y, float w = 240.0f, float h = kButtonHeight) {
  return {{x, y}, {w, h}};
}

// The child at `index` must carry an Image, since the result of GetComponent is used without a
// test.
void ShowPicture(const ui::Panel& panel, size_t index,
                 std::shared_ptr<const engine::Sprite> picture) {
  auto* image = panel.child(index).GetComponent<engine::Image>();
  image->sprite = std::move(picture);
  // White keeps the picture's own colours, whatever tint the child was created with.
  image->color = kWhite;
}

// A picture before the button's label (a coin before a price, a play mark before a video), the
// label moved over to make room.
void AddIcon(engine::Button& button, const std::string& name,
             std::shared_ptr<const engine::Sprite> picture, float height = kButtonHeight) {
  // All measures follow from `height`: at the default 76 the icon is 41.8 units square and sits 38
  // units in from the button's left edge, 2 above its middle line.
  auto& icon = ui::MakeImage(button.gameObject(), name, kWhite,
                             {{height * 0.5f, -2.0f}, glm::vec2(height * 0.55f), {0.0f, 0.5f}},
                             std::move(picture));
  // The icon lies on top of the button, so it must not take the taps meant for it.
  icon.raycastTarget = false;
  // A button without a label just gets the icon. The label's x is set rather than added to (22.8
  // at the default height), so it doesn't drift if this runs again.
  if (auto* label = button.gameObject().FindChild("Label"))
    label->GetComponent<engine::RectTransform>()->anchoredPosition.x = height * 0.3f;
}

// Sets the body's size alone; the offset, the backdrop and the rest keep PanelLook's defaults
// unless the caller changes them.
ui::PanelLook Look(glm::vec2 size) {
  ui::PanelLook look;
  look.body.size = size;
  return look;
}

// The objective panel sits low over a light shade, so the opening shot stays in view above it.
void Objective(engine::GameObject& canvas, UIManager& manager,
               std::vector<std::string> descriptions) {
  ui::PanelLook look = Look({900, 280});
  look.body.offset = {0, 200};
  look.backdrop = {0.0f, 0.0f, 0.0f, 0.12f};
  ui::Panel panel = ui::MakePanel(canvas, "ObjectivePanel",
                                  {ui::TextChild("ObjectiveText", "", At(0, -10, 840, 110)),
                                   ui::ButtonChild("OkButton", "OK", At(0, 90, 200)),
                                   ui::TitleChild("Title", "Today's chore", At(0, -100, 400, 40))},
                                  look);
  // The text child is created empty and the handler types into it. The descriptions must stay one
  // per level and in level order, as ObjectiveDescriptions delivers them.
  auto& typewriter = panel.root->AddComponent<game::ObjectiveHandler>();
  typewriter.ObjectiveDescriptions = std::move(descriptions);
  typewriter._text = panel.child(0).GetComponent<engine::Text>();
  typewriter.letterPause = kLetterPause;
  // The handler keeps plain pointers to the children, so these must not be destroyed while the
  // panel is in use.
  typewriter.OkButton = &panel.child(1);
  panel.button(1).onClick.AddListener(
      Call(typewriter, &game::ObjectiveHandler::ObjectPannelOKBtnClick));
  ui::MarkAsMainAction(panel.button(1));
  manager.ObjectivePanel = panel.root;
}

// The buttons are 90 units apart and 76 high, which leaves gaps of 14. Together they span y -118
// to 138, inside the frame's -150 to 190; a fourth button would need a taller frame.
void Pause(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel = ui::MakePanel(canvas, "PausePanel",
                                  {ui::Decoration("Frame", kFrame, At(0, 20, 560, 340)),
                                   ui::ButtonChild("ClosePausePanel", "Resume", At(0, -80)),
                                   ui::ButtonChild("Restart", "Restart", At(0, 10)),
                                   ui::ButtonChild("MainMenu", "Main menu", At(0, 100)),
                                   ui::TitleChild("Title", "Paused", At(0, -188, 400, 60))},
                                  Look({640, 480}));
  panel.button(1).onClick.AddListener(Call(manager, &UIManager::ClosePausePanel));
  panel.button(2).onClick.AddListener(Call(manager, &UIManager::Restart));
  panel.button(3).onClick.AddListener(Call(manager, &UIManager::MainMenu));
  // Index 0 is the frame itself: it comes first in the list, so the buttons start at 1 here,
  // unlike in the win and failed panels.
  panel.child(0).GetComponent<engine::Image>()->frame = {
      20.0f, 3.0f, {0.78f, 0.62f, 0.42f, 1.0f}, 0.0f};
  ui::MarkAsMainAction(panel.button(1));
  ui::MarkAsOtherAction(panel.button(2));
  ui::MarkAsOtherAction(panel.button(3));
  manager.PausePanel = panel.root;
}

// The two lower buttons are 240 wide and centred at x -150 and 150, so they run from -270 to -30
// and from 30 to 270, with 60 units between them.
void Win(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel = ui::MakePanel(canvas, "WinPanel",
                                  {ui::ButtonChild("nextlvl", "Next level", At(0, 60)),
                                   ui::ButtonChild("Restart", "Restart", At(-150, 150, 240)),
                                   ui::ButtonChild("MainMenu", "Main menu", At(150, 150, 240)),
                                   ui::Decoration("Stars", kWhite, At(0, -85, 460, 150)),
                                   ui::TitleChild("Title", "Well done!", At(0, -188, 400, 60))},
                                  Look({640, 480}));
  panel.button(0).onClick.AddListener(Call(manager, &UIManager::nextlvl));
  panel.button(1).onClick.AddListener(Call(manager, &UIManager::Restart));
  panel.button(2).onClick.AddListener(Call(manager, &UIManager::MainMenu));
  // The picture is drawn at the size of the "Stars" box, so both sizes have to change together or
  // the stars get stretched.
  ShowPicture(panel, 3, StarsPicture(3, 460, 150));
  ui::MarkAsMainAction(panel.button(0));
  ui::MarkAsOtherAction(panel.button(1));
  ui::MarkAsOtherAction(panel.button(2));
  manager.WinPanel = panel.root;
}

// The buttons come first in the list, so the badge is child 2. Its picture is 190 square, the same
// as its box.
void Failed(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel = ui::MakePanel(canvas, "FailedPanel",
                                  {ui::ButtonChild("Restart", "Try again", At(0, 70)),
                                   ui::ButtonChild("MainMenu", "Main menu", At(0, 160)),
                                   ui::Decoration("Badge", kWhite, At(0, -80, 190, 190)),
                                   ui::TitleChild("Title", "Level failed", At(0, -188, 400, 60))},
                                  Look({640, 480}));
  panel.button(0).onClick.AddListener(Call(manager, &UIManager::Restart));
  panel.button(1).onClick.AddListener(Call(manager, &UIManager::MainMenu));
  ShowPicture(panel, 2, TimeUpBadgePicture(190));
  ui::MarkAsMainAction(panel.button(0));
  ui::MarkAsOtherAction(panel.button(1));
  manager.FailedPanel = panel.root;
}

// The 50 seconds in the offer are plain text, not read from a setting, so the wording has to be
// changed by hand if the extra time changes.
void Continue(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel = ui::MakePanel(
      canvas, "ContinuePanel",
      {ui::ButtonChild("WatchVideo", "Watch video", At(-150, 110, 280)),
       ui::ButtonChild("CancelWatchVideo", "No, thanks", At(150, 110, 280)),
       ui::TitleChild("Title", "Time is up!", At(0, -140, 400, 60)),
       ui::TextChild("Offer", "Watch a short video for 50 more seconds.", At(0, -30, 560, 90))},
      Look({640, 400}));
  panel.button(0).onClick.AddListener(Call(manager, &UIManager::WatchVideo));
  panel.button(1).onClick.AddListener(Call(manager, &UIManager::CancelWatchVideo));
  ui::MarkAsMainAction(panel.button(0));
  ui::MarkAsOtherAction(panel.button(1));
  // Drawn at 64 pixels for a box of 41.8 units, the mark has detail to spare up to a scale of
  // about 1.5.
  AddIcon(panel.button(0), "VideoIcon", PlayMarkPicture(64));
  manager.ContinuePanel = panel.root;
}

// The player's coins on a dark backing, a coin before the number.
void CoinCounterOn(engine::GameObject& backing, const std::shared_ptr<game::GameData>& record) {
  backing.GetComponent<engine::Image>()->frame = {28.0f, 0.0f, {}, 0.0f};
  ui::MakeImage(backing, "CoinIcon", kWhite, {{30.0f, 0.0f}, {40.0f, 40.0f}, {0.0f, 0.5f}},
                CoinPicture(64))
      .raycastTarget = false;
  // Created empty: the number comes from the CoinCounter below, which is given both the record and
  // this text.
  auto& count = ui::MakeText(backing, "CoinCount", "", {{20.0f, 0.0f}, {90.0f, 50.0f}}, 30, kWhite);
  auto& counter = backing.AddComponent<CoinCounter>();
  counter.record = record;
  counter.text = &count;
}

// A card with a question mark in the picture's place, until the hint is bought.
void TeaserOn(engine::GameObject& card, engine::GameObject& picture) {
  card.GetComponent<engine::Image>()->frame = {20.0f, 4.0f, kCardEdge, 0.0f};
  ui::MakeText(card, "Mark", "?", At(0, -30, 200, 140), 120, kCardEdge);
  ui::MakeText(card, "Caption", "Stuck? See how it is done.", At(0, 80, 360, 50), 28,
               {0.36f, 0.22f, 0.1f, 1.0f});
  // The teaser needs the picture's object to tell when its card has had its turn, so the picture
  // must exist before this call.
  card.AddComponent<HintTeaser>().picture = &picture;
}

// The picture and the teaser card share one box, 384 by 256 at y -40, so one can take the other's
// place without moving anything else.
void Hint(engine::GameObject& canvas, UIManager& manager,
          const std::shared_ptr<game::GameData>& record,
          std::vector<std::shared_ptr<const engine::Sprite>> pictures) {
  ui::Panel panel =
      ui::MakePanel(canvas, "HintPanel",
                    {ui::ImageChild("HintImages", glm::vec4(1.0f), At(0, -40, 384, 256)),
                     ui::GrownButtonChild("CoinsBtn", "250 coins", At(-155, 185, 280)),
                     ui::GrownButtonChild("WatchideoBtn", "Watch video", At(155, 185, 280)),
                     ui::GrownButtonChild("BackBtn", "Back", At(262, -198, 130)),
                     ui::TitleChild("Title", "Need a hint?", At(0, -198, 300, 50)),
                     ui::ImageChild("CoinCounter", kCounterColour, At(-255, -198, 150, 56)),
                     ui::ImageChild("HintTeaser", kCardColour, At(0, -40, 384, 256))},
                    Look({720, 520}));
  // The picture starts hidden, which leaves the teaser card to be seen in its place.
  panel.child(0).SetActive(false);
  auto& handler = panel.root->AddComponent<game::HintPanelHandler>();
  handler.CoinsBtn = &panel.child(1);
  handler.WatchideoBtn = &panel.child(2);
  handler.BackBtn = &panel.child(3);
  // The same record goes to the coin counter further down, so the price is paid from the coins
  // that are on show.
  handler.Gdata = record;
  handler.HintImages = panel.child(0).GetComponent<engine::Image>();
  // The order of the pictures matters: a level's HintNumber is its place in this list.
  handler.LevelHintImage = std::move(pictures);
  panel.button(1).onClick.AddListener(Call(handler, &game::HintPanelHandler::CoinToHint));
  panel.button(2).onClick.AddListener(Call(handler, &game::HintPanelHandler::WatchRewardedVideo));
  panel.button(3).onClick.AddListener(Call(handler, &game::HintPanelHandler::OnHintPanelCloser));
  // Coins and video are two equal ways to the hint, so both get the main look and only Back is set
  // apart.
  ui::MarkAsMainAction(panel.button(1));
  ui::MarkAsMainAction(panel.button(2));
  ui::MarkAsOtherAction(panel.button(3));
  AddIcon(panel.button(1), "CoinIcon", CoinPicture(64));
  AddIcon(panel.button(2), "VideoIcon", PlayMarkPicture(64));
  CoinCounterOn(panel.child(5), record);
  TeaserOn(panel.child(6), panel.child(0));
  manager.HintPanel = panel.root;
}

// "Maybe later" and the corner button both call OnRateUsPanelClosser, so the panel closes the same
// way from either.
void RateUs(engine::GameObject& canvas, UIManager& manager) {
  ui::Panel panel =
      ui::MakePanel(canvas, "RateUsPanel",
                    {ui::Decoration("stars", kWhite, At(0, -80, 400, 90)),
                     ui::GrownButtonChild("RateusNowBtn", "Rate now", At(0, 50)),
                     ui::GrownButtonChild("MaybLAterBtn", "Maybe later", At(0, 140)),
                     ui::ButtonChild("BackBtn", "", At(275, -185, 76, 76)),
                     ui::TitleChild("Title", "Enjoying the farm?", At(0, -185, 400, 50))},
                    // A little larger than the win panel it opens over, so it hides it whole.
                    Look({680, 500}));
  auto& handler = panel.root->AddComponent<game::RateusPanelHandler>();
  handler.stars = panel.child(0).GetComponent<engine::Image>();
  handler.RateusNowBtn = &panel.button(1);
  handler.MaybLAterBtn = &panel.button(2);
  handler.BackBtn = &panel.button(3);
  // Looked up while the panel is being built, so the WebAddresses service has to be registered
  // with the current runtime before then.
  handler.RateUsAndriod = engine::Runtime::current().service<game::WebAddresses>().storePage;
  panel.button(1).onClick.AddListener(Call(handler, &game::RateusPanelHandler::RateUsButtonClick));
  panel.button(2).onClick.AddListener(
      Call(handler, &game::RateusPanelHandler::OnRateUsPanelClosser));
  panel.button(3).onClick.AddListener(
      Call(handler, &game::RateusPanelHandler::OnRateUsPanelClosser));
  ShowPicture(panel, 0, StarsPicture(5, 400, 90));
  ui::MarkAsMainAction(panel.button(1));
  ui::MarkAsOtherAction(panel.button(2));
  ui::MarkAsOtherAction(panel.button(3));
  // The corner button was given an empty label, and the cross takes its place.
  ShowMark(panel.button(3), CloseMarkPicture(96));
  manager.RateUsPanel = panel.root;
}

}  // namespace

// Both lists are taken by value and moved on into the handlers, so no copy is left here. `record`
// is shared instead, as the hint panel and its coin counter must see the same coins.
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
