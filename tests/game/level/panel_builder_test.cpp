/*
 * Checks the panels that MakePanel builds, without the rest of a level: their starting state,
 * their child order and errors, and when a button can be tapped. A tap needs the root active, the
 * button's own object active and the body at a scale above 0, and the second test brings these
 * about one after another.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/level/PanelBuilder.h"
#include "content/level/Widgets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace content::level;

struct PanelBuilderTest : ::testing::Test {
  engine::Runtime rt;
  std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Fixture");
  // Members are initialised in declaration order, so `scene` has to stay above `canvas`, which is
  // built from it.
  engine::GameObject& canvas = MakeCanvas(*scene, "Canvas");
};

TEST_F(PanelBuilderTest, ThePanelIsClosedWithItsBodyFirstAtScaleZeroAndChildrenInOrder) {
  Panel panel = MakePanel(canvas, "WinPanel",
                          {ButtonChild("nextlvl", "Next"), GrownButtonChild("Restart", "Again"),
                           TextChild("Title", "Well done"), Decoration("Ribbon", {1, 0, 0, 1})});
  EXPECT_FALSE(panel.root->activeSelf());
  ASSERT_EQ(panel.root->child(0), panel.body);
  EXPECT_EQ(panel.body->name, "Body");
  EXPECT_EQ(panel.body->transform().localScale, glm::vec3(0.0f));

  const std::vector<std::string> names{"nextlvl", "Restart", "Title", "Ribbon"};
  // Plain buttons start hidden at full scale, while grown buttons and decorations start active at
  // scale 0. Text is active and full size from the start.
  const std::vector<bool> active{false, true, true, true};
  const std::vector<float> scale{1, 0, 1, 0};
  ASSERT_EQ(panel.body->children().size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(panel.child(i).name, names[i]);
    EXPECT_EQ(panel.child(i).activeSelf(), active[i]) << names[i];
    EXPECT_EQ(panel.child(i).transform().localScale.x, scale[i]) << names[i];
  }
  EXPECT_EQ(panel.child(2).GetComponent<engine::Text>()->text, "Well done");
  // Child 2 is a text, so asking for its button throws; index 4 is one past the last of the four
  // children.
  EXPECT_THROW(panel.button(2), std::logic_error);
  EXPECT_THROW(panel.child(4), std::out_of_range);
}

TEST_F(PanelBuilderTest, AButtonOfAnOpenPanelIsTappableAndRunsItsHandler) {
  int clicks = 0;
  // Covers the whole canvas and adds 100, so a tap that fell through the panel would show in the
  // final count.
  MakeButton(canvas, "Behind", "", {{0, 0}, {1280, 720}}, [&] { clicks += 100; });
  Panel panel = MakePanel(canvas, "ContinuePanel", {ButtonChild("WatchVideo", "Watch")});
  panel.button(0).onClick.AddListener([&] { ++clicks; });
  // Ownership passes to the runtime, so `scene` must not be used below; `canvas` and `panel` still
  // refer to objects in the same scene.
  rt.SetActiveScene(std::move(scene));
  rt.RunFrame();

  auto& ui = rt.service<engine::UiSystem>();
  EXPECT_FALSE(ui.Click(panel.button(0))) << "a closed panel's button is hidden";
  panel.root->SetActive(true);
  panel.child(0).SetActive(true);
  EXPECT_FALSE(ui.Click(panel.button(0))) << "the body is still at scale 0";
  panel.body->transform().localScale = glm::vec3(1.0f);
  EXPECT_TRUE(ui.Click(panel.button(0)));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
