/*
 * Runs LayoutFaults on small screens built for the purpose. Each case builds one canvas in a fresh
 * runtime, runs a frame, and expects either no fault or exactly one that contains the given words.
 * A fixture must therefore break a single rule and satisfy all the others, which explains many of
 * the sizes and empty labels below.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/level/PanelBuilder.h"
#include "content/level/Widgets.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Font.h"
#include "engine/ui/UiSystem.h"
#include "tests/content/LayoutCheck.h"

// The check itself, on small fixture screens that each hold one fault (or none).
namespace {

namespace ui = content::level;

struct Case {
  const char* what;
  std::function<void(engine::GameObject& canvas)> build;
  glm::vec2 window;
  const char* fault;  // a part of the one fault expected; nullptr: none
};

// A screen that passes at every size: a button with a short label and a large title.
void TidyScreen(engine::GameObject& canvas) {
  // On the 800x480 window, where a reference pixel is 0.625 of a window pixel, the title is 25 px
  // high and the button 47.5 px, so both clear the limits of 14 and 44.
  ui::MakeText(canvas, "Title", "Farm", {{0, -200}, {400, 60}}, 40);
  ui::MakeButton(canvas, "Ok", "OK", {{0, 0}, {200, 76}});
}

void SmallNote(engine::GameObject& canvas) {
  ui::MakeText(canvas, "Note", "Hello", {{0, 0}, {300, 40}}, 22);
}

void ButtonPastTheRightEdge(engine::GameObject& canvas) {
  // The empty label is skipped by the text checks, which leaves the button itself as the only
  // thing at fault.
  ui::MakeButton(canvas, "Away", "", {{600, 0}, {200, 80}});
}

// A panel opened (its parts shown) with its body at `scale`.
void OpenPanel(engine::GameObject& canvas, const std::vector<ui::PanelChild>& parts, float scale) {
  ui::Panel panel = ui::MakePanel(canvas, "Panel", parts);
  panel.root->SetActive(true);
  for (size_t i = 0; i < parts.size(); ++i) panel.child(i).SetActive(true);
  // The scale is set directly, so the body stands at the size of a finished or an interrupted
  // opening without waiting for one.
  panel.body->transform().localScale = glm::vec3(scale);
}

TEST(LayoutCheck, FindsEachKindOfFaultAndOnlyWhereItShows) {
  const std::vector<Case> cases = {
      {"a tidy screen on a small phone", TidyScreen, {800, 480}, nullptr},
      {"a tidy screen on a tall phone", TidyScreen, {2400, 1080}, nullptr},
      {"22 px letters read at 1280x720", SmallNote, {1280, 720}, nullptr},
      {"22 px letters shrink to 13.75 on a small phone",
       SmallNote,
       {800, 480},
       "Note: text is 13.8 px high"},
      {"a 64 px button is too small on a small phone",
       [](auto& c) {
         // 64 x 0.625 = 40, under the 44 a control needs.
         ui::MakeButton(c, "Tiny", "", {{0, 0}, {64, 64}});
       },
       {800, 480},
       "Tiny: control is 40.0 x 40.0 px"},
      {"a sentence that does not wrap runs out of its box",
       [](auto& c) {
         // Without wrapping the words stay on one line, and the check for words broken between
         // letters does not apply.
         ui::MakeText(c, "Line", "A long line of words", {{0, 0}, {120, 40}}, 28).wrap = false;
       },
       {1280, 720},
       "Line: text \"A long line of words\" needs"},
      {"a text of many lines runs out of its box's bottom",
       [](auto& c) {
         // Each word fits the width of 90, so the height of 40 is the only limit the wrapped lines
         // break.
         ui::MakeText(c, "Block", "one two three four", {{0, 0}, {90, 40}}, 28);
       },
       {1280, 720},
       "Block: text \"one two three four\" needs"},
      {"a word wider than its box is broken into letters",
       [](auto& c) {
         // The height of 200 leaves room for the broken pieces of the word, so running out of the
         // box is not reported as well.
         ui::MakeText(c, "Word", "Watermelon", {{0, 0}, {60, 200}}, 28);
       },
       {1280, 720},
       "a word of \"Watermelon\" is wider"},
      {"a button past the screen's right edge",
       ButtonPastTheRightEdge,
       {1280, 720},
       "Away: reaches out of the window"},
      {"the same button inside a tall phone's wider window",
       ButtonPastTheRightEdge,
       {2400, 1080},
       nullptr},
      {"a text over a picture beside it",
       [](auto& c) {
         // The sprite is what makes this a picture; an image without one is not compared for
         // overlaps.
         ui::MakeImage(c, "Sun", glm::vec4(1.0f), {{0, 0}, {100, 100}},
                       engine::Sprite::Solid("Dot", 4, 4, glm::vec4(1.0f)));
         ui::MakeText(c, "Caption", "Sun", {{0, 40}, {200, 60}}, 28);
       },
       {1280, 720},
       "Sun: overlaps Canvas/Caption"},
      {"two buttons on one spot",
       [](auto& c) {
         // The second button is shifted by 150 against a width of 200, so 50 reference pixels are
         // shared.
         ui::MakeButton(c, "Left", "", {{0, 0}, {200, 80}});
         ui::MakeButton(c, "Right", "", {{150, 0}, {200, 80}});
       },
       {1280, 720},
       "Left: overlaps Canvas/Right"},
      {"a text over a button beside it",
       [](auto& c) {
         // The caption is the button's sibling; as its child it would be allowed to lie on it.
         ui::MakeButton(c, "Go", "", {{0, 0}, {200, 80}});
         ui::MakeText(c, "Caption", "Caption", {{0, 30}, {200, 60}}, 28);
       },
       {1280, 720},
       "Go: overlaps Canvas/Caption"},
      {"a panel open over the screen's buttons covers them, as it should",
       [](auto& c) {
         ui::MakeButton(c, "Under", "", {{0, 0}, {200, 80}});
         OpenPanel(c, {ui::TextChild("Hi", "Hi", {{0, 0}, {200, 60}})}, 1.0f);
       },
       {1280, 720},
       nullptr},
      {"a button hanging over its panel's edge",
       [](auto& c) {
         // The button is large enough and still within the window, so only the panel's body is
         // overstepped.
         OpenPanel(c, {ui::ButtonChild("Close", "", {{340, -220}, {100, 76}})}, 1.0f);
       },
       {1280, 720},
       "Close: sticks out of its panel's body"},
      {"a panel left at half its size makes its letters too small",
       [](auto& c) {
         // Half size on this window leaves 0.5 x 0.625 = 0.3125 of the letters' reference height.
         OpenPanel(c, {ui::TextChild("Hi", "Hi", {{0, 0}, {200, 60}})}, 0.5f);
       },
       {800, 480},
       "Hi: text is 8.8 px high"},
  };
  const engine::Font font = engine::Font::LoadDefault();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Runtime rt;
    auto scene = std::make_unique<engine::Scene>("Fixture");
    // The reference is taken before the pointer is moved into the runtime.
    engine::Scene& built = *scene;
    rt.SetActiveScene(std::move(scene));
    engine::GameObject& canvas = ui::MakeCanvas(built, "Canvas");
    c.build(canvas);
    rt.RunFrame();
    const std::vector<std::string> faults =
        LayoutFaults(rt.service<engine::UiSystem>(), font, c.window);
    if (!c.fault) {
      // front() is evaluated only if the expectation fails, when there is at least one fault.
      EXPECT_TRUE(faults.empty()) << faults.front();
      continue;
    }
    // An assertion, because front() below needs an element. A failure here ends the whole test,
    // later cases included.
    ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "no fault" : faults.back());
    EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
  }
}

}  // namespace
