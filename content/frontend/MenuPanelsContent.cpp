/*
 * Builds the main menu's four panels and connects them to the code that runs them. Each builder
 * lists the box's children in a fixed order, then uses their indices to attach pictures, listeners
 * and styles, and stores the panel's root in the menu. Inserting or moving a child therefore
 * shifts the indices used here and by the menu. The settings, information and exit panels call the
 * menu's own handlers, while the name panel's buttons go to a NamePanelHandler on that panel.
 */
#include "content/frontend/MenuPanelsContent.h"

#include "content/frontend/SceneKit.h"
#include "content/gameplay/Bindings.h"
#include "content/level/PanelBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/frontend/MainMenuHandler.h"
#include "game/frontend/NamePanelHandler.h"

namespace content::frontend {
namespace {

using game::MainMenuHandler;
using gameplay::Call;
namespace ui = content::level;

constexpr int kNameLimit = 20;  // characters the name field takes

ui::PanelLook Look(glm::vec2 size) {
  ui::PanelLook look;
  look.body.size = size;
  return look;
}

// A text that the panel shows once it has opened.
ui::PanelChild HiddenText(const std::string& name, const std::string& text, ui::Box box) {
  ui::PanelChild child = ui::TextChild(name, text, box);
  child.active = false;
  return child;
}

// Needs a button that already has an Image, since the component is used at once. White replaces
// the button's own colour so that the picture isn't tinted by it.
void ShowPicture(engine::GameObject& button, std::shared_ptr<const engine::Sprite> picture) {
  auto* image = button.GetComponent<engine::Image>();
  image->sprite = std::move(picture);
  image->color = colours::kWhite;
}

void Settings(engine::GameObject& canvas, MainMenuHandler& menu) {
  // Measured from the box's centre, a height of 460 reaches 230 each way: the title's top edge is
  // at -215 and the Close button's bottom edge at 198, so both fit.
  ui::Panel panel =
      ui::MakePanel(canvas, "SettingPanel",
                    {ui::TitleChild("Title", "Settings", At(0, -185, 400, 60)),
                     ui::ButtonChild("MusicButton", "", At(-120, -90, 96, 96)),
                     ui::ButtonChild("EffectsButton", "", At(120, -90, 96, 96)),
                     ui::ButtonChild("OpenInfopannel", "Information", At(0, 70, 280, 76)),
                     ui::ButtonChild("CloseSetting", "Close", At(0, 160, 200, 76)),
                     ui::TextChild("MusicCaption", "Music", At(-120, -15, 200, 36)),
                     ui::TextChild("EffectsCaption", "Effects", At(120, -15, 200, 36))},
                    Look({600, 460}));
  // Shown with the box: the switches and the information button.
  for (size_t i : {1, 2, 3}) panel.child(i).SetActive(true);
  // The menu keeps both pictures of each switch so that it can swap them. The buttons start with
  // the enabled ones whatever the player has chosen, as no setting is read here.
  menu.MusicButtonEnable = SwitchPicture("MusicButtonEnable", true, true);
  menu.MusicButtonDisable = SwitchPicture("MusicButtonDisable", false, true);
  menu.EffectButtonEnable = SwitchPicture("EffectButtonEnable", true, false);
  menu.EffectButtonDisable = SwitchPicture("EffectButtonDisable", false, false);
  ShowPicture(panel.child(1), menu.MusicButtonEnable);
  ShowPicture(panel.child(2), menu.EffectButtonEnable);
  // child(i) and button(i) count the same list: child(1) got the picture above, and button(1) is
  // that object's Button.
  menu.MusicButton = &panel.button(1);
  menu.EffectsButton = &panel.button(2);
  panel.button(1).onClick.AddListener(Call(menu, &MainMenuHandler::MusicEnable));
  panel.button(2).onClick.AddListener(Call(menu, &MainMenuHandler::EffectsEnable));
  panel.button(3).onClick.AddListener(Call(menu, &MainMenuHandler::OpenInfopannel));
  panel.button(4).onClick.AddListener(Call(menu, &MainMenuHandler::CloseSetting));
  ui::MarkAsOtherAction(panel.button(3));
  ui::MarkAsMainAction(panel.button(4));
  menu.SettingPanel = panel.root;
}

void Information(engine::GameObject& canvas, MainMenuHandler& menu) {
  ui::Panel panel =
      ui::MakePanel(canvas, "infoPanel",
                    {HiddenText("InfoText",
                                "A day on the farm: twelve chores, each against the clock.\n"
                                "Walk with WASD or the stick, look by dragging, tap to use.",
                                At(0, -20, 680, 200)),
                     ui::TitleChild("Title", "Information", At(0, -170, 400, 60))},
                    Look({760, 440}));
  // Made on the panel's root after the box, not in the box's list, which gives it index 1 among
  // the root's children. Another child added to the root before it would move that index.
  engine::Button& close =
      ui::MakeButton(*panel.root, "CloseInfoPanel", "Close", At(0, 165, 200, 76),
                     Call(menu, &MainMenuHandler::CloseInfoPanel));
  close.gameObject().SetActive(false);
  menu.infoPanel = panel.root;
}

void Exit(engine::GameObject& canvas, MainMenuHandler& menu) {
  // The title comes last here, so the text and the two buttons hold indices 0 to 2. Copying the
  // settings panel's order would attach the listeners to the wrong children.
  ui::Panel panel =
      ui::MakePanel(canvas, "ExitPanel",
                    {HiddenText("ExitText", "Leave the farm for today?", At(0, -30, 520, 60)),
                     ui::ButtonChild("OnExitBtn", "Leave", At(-120, 90, 200, 76)),
                     ui::ButtonChild("CloseExitPanel", "Stay", At(120, 90, 200, 76)),
                     ui::TitleChild("Title", "Exit", At(0, -130, 400, 60))},
                    Look({600, 360}));
  panel.button(1).onClick.AddListener(Call(menu, &MainMenuHandler::OnExitBtn));
  panel.button(2).onClick.AddListener(Call(menu, &MainMenuHandler::CloseExitPanel));
  ui::MarkAsOtherAction(panel.button(1));
  ui::MarkAsMainAction(panel.button(2));
  menu.ExitPanel = panel.root;
}

// The field on the box's second child, where the menu's okButton reads it.
void NameInput(engine::GameObject& box, game::NamePanelHandler& names) {
  auto& field = box.AddComponent<engine::InputField>();
  field.characterLimit = kNameLimit;
  box.GetComponent<engine::Image>()->frame = {14.0f, 3.0f, {0.78f, 0.62f, 0.42f, 1.0f}, 0.0f};
  engine::Text& shown = ui::MakeText(box, "InputText", "", At(0, 0, 440, 60), 34);
  // The hint has the same box as the typed text, so it stands where typing will appear. At 440 by
  // 60 inside 460 by 76, both keep a margin of 10 at the sides and 8 above and below.
  engine::Text& hint = ui::MakeText(box, "Placeholder", "Type your name", At(0, 0, 440, 60), 30,
                                    {0.5f, 0.5f, 0.5f, 1.0f});
  field.textComponent = &shown;
  field.placeholder = &hint;
  // The field and the name handler share this one Text, so the handler sees what the field shows.
  names.InputText = &shown;
}

void EnterYourName(engine::GameObject& canvas, MainMenuHandler& menu) {
  ui::Panel panel =
      ui::MakePanel(canvas, "EnterUrNamePanel",
                    {ui::TitleChild("Title", "What is your name?", At(0, -120, 500, 60)),
                     ui::ImageChild("NameInput", colours::kWhite, At(0, -20, 460, 76)),
                     ui::GrownButtonChild("YesButton", "Yes", At(-120, 100, 200, 76)),
                     ui::GrownButtonChild("NoButton", "No", At(120, 100, 200, 76))},
                    Look({640, 360}));
  auto& names = panel.root->AddComponent<game::NamePanelHandler>();
  NameInput(panel.child(1), names);
  names.YesButton = &panel.child(2);
  names.NoButton = &panel.child(3);
  panel.button(2).onClick.AddListener(Call(names, &game::NamePanelHandler::SetNamePannel));
  panel.button(3).onClick.AddListener(Call(names, &game::NamePanelHandler::CloseNameHandlerPanel));
  ui::MarkAsMainAction(panel.button(2));
  ui::MarkAsOtherAction(panel.button(3));
  menu.EnterUrNamePanel = panel.root;
}

}  // namespace

void BuildMenuPanels(engine::GameObject& canvas, MainMenuHandler& menu) {
  Settings(canvas, menu);
  Information(canvas, menu);
  Exit(canvas, menu);
  EnterYourName(canvas, menu);
}

}  // namespace content::frontend
