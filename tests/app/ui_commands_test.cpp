/*
 * Drives a small scene through the driver's JSON commands and checks that the answers agree with
 * the widgets. The fixture registers the time and UI commands, builds the scene, makes it active
 * and runs one frame before each test. Tests then change widgets directly or by command and ask
 * again.
 */
#include <gtest/gtest.h>

#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

using namespace app;
using namespace engine;

namespace {
// The order of the members matters: the driver is built from the runtime, so the runtime has to be
// declared first.
struct UiCommands : ::testing::Test {
  Runtime rt;
  // The driver calls this hook to step the game; it runs one frame and returns the frame time from
  // the options.
  Driver driver{rt, Driver::Hooks{[this] {
                                    rt.RunFrame();
                                    return rt.options().frameTime;
                                  },
                                  nullptr}};
  int clicks = 0;
  // Points into the scene, which is handed over by moving its unique_ptr, so the button stays
  // where it is and the pointer remains good.
  Button* ok = nullptr;

  void SetUp() override {
    RegisterTimeCommands(driver);
    RegisterUiCommands(driver);
    auto scene = std::make_unique<Scene>("Fixture");
    auto& canvas = scene->Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& panel = scene->Create("Panel", &canvas);
    auto& okObject = scene->Create("OkButton", &panel);
    okObject.AddComponent<RectTransform>().sizeDelta = {200, 80};
    auto& face = okObject.AddComponent<Image>();
    face.sprite = Sprite::Solid("Tick", 4, 2, {1, 1, 1, 1});
    ok = &okObject.AddComponent<Button>();
    ok->onClick.AddListener([this] { ++clicks; });
    auto& label = scene->Create("Label", &okObject);
    label.AddComponent<Text>().text = "OK";
    auto& input = scene->Create("NameInput", &canvas);
    input.AddComponent<RectTransform>().anchoredPosition = {0, 200};
    input.AddComponent<Image>();
    auto& field = input.AddComponent<InputField>();
    field.characterLimit = 5;
    rt.SetActiveScene(std::move(scene));
    rt.RunFrame();
  }
  // Passes the command as text and parses the text that comes back, so the tests use the driver's
  // string interface.
  Json Ask(const Json& command) { return Json::parse(driver.Handle(command.dump())); }
};
}  // namespace

TEST_F(UiCommands, ClickGoesThroughTheButtonAndIsRefusedWhenItCannotBe) {
  EXPECT_EQ(Ask({{"cmd", "click"}, {"name", "Panel/OkButton"}})["ok"], true);
  EXPECT_EQ(clicks, 1);

  ok->interactable = false;
  Json refused = Ask({{"cmd", "click"}, {"name", "OkButton"}});
  EXPECT_EQ(refused["ok"], false);
  EXPECT_EQ(Ask({{"cmd", "button"}, {"name", "OkButton"}})["interactable"], false);

  ok->interactable = true;
  // The button itself is left alone here; switching off its parent is enough to hide it and have
  // the click refused.
  rt.FindByPath("Panel")->SetActive(false);
  EXPECT_EQ(Ask({{"cmd", "click"}, {"name", "OkButton"}})["ok"], false);
  EXPECT_EQ(Ask({{"cmd", "button"}, {"name", "OkButton"}})["visible"], false);
  EXPECT_EQ(Ask({{"cmd", "click"}, {"name", "Label"}})["error"], "\"Label\" is not a button");
  // Still one: none of the three refused clicks reached the listener.
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiCommands, TextImageAndTypeReadWhatTheWidgetsShow) {
  Json text = Ask({{"cmd", "text"}, {"name", "OkButton/Label"}});
  EXPECT_EQ(text["text"], "OK");
  ASSERT_EQ(text["color"].size(), 4u);
  Json image = Ask({{"cmd", "image"}, {"name", "OkButton"}});
  EXPECT_EQ(image["sprite"], "Tick");
  // This is the sprite's own size of 4 by 2, not the 200 by 80 given to the button's rectangle.
  EXPECT_EQ(image["size"], Json::array({4, 2}));

  // Ten characters are typed into a field limited to five, so Farme is what remains.
  Json typed = Ask({{"cmd", "type"}, {"name", "NameInput"}, {"text", "Farmer Joe"}});
  EXPECT_EQ(typed["text"], "Farme") << "the field keeps its character limit";
  EXPECT_EQ(Ask({{"cmd", "text"}, {"name", "NameInput"}})["text"], "Farme");
  Json until =
      Ask({{"cmd", "until"}, {"seconds", 0.1}, {"object", "NameInput"}, {"text", "Farme"}});
  EXPECT_EQ(until["reached"], true);
}
