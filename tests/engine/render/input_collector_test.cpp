/*
 * Feeds hand-built SDL events to an InputCollector and checks the InputState that comes out,
 * without opening a window. Small helpers each build one event, and the fixture's Frame passes a
 * list of them to the collector between BeginFrame and EndFrame. Collector and state live through
 * a whole test, so successive Frame calls stand for successive frames: a test can see which values
 * last, such as a held button, and which are true for a single frame. Mouse events carry window
 * pixels and finger events fractions of the window, and both must arrive as reference pixels.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/InputCollector.h"

namespace engine {
namespace {

// The default of 0 for which stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID instead makes
// the event one that SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event MouseMotion(int x, int y, int dx, int dy, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}

// As in SDL, x, y, dx and dy are fractions of the window from 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0, float dy = 0) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.dx = dx;
  e.tfinger.dy = dy;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The copy stops one byte short of SDL's fixed text buffer, which leaves room for the terminator;
// longer text is cut instead of overrunning the event.
SDL_Event Text(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, text, sizeof e.text.text - 1);
  return e;
}

// A window twice the reference size, so every coordinate must be halved on the way in.
class InputCollectorTest : public ::testing::Test {
 protected:
  // An empty list is still a full frame, which is how the tests check that one-frame values are
  // cleared when nothing happens.
  void Frame(std::initializer_list<SDL_Event> events) {
    collector.BeginFrame(state);
    for (const SDL_Event& e : events) collector.Handle(e, mapping, state);
    collector.EndFrame(state);
  }

  // 2560 / 1280 and 1440 / 720 are both 2, so there are no bars and the offset is zero.
  InterfaceMapping mapping = InterfaceMapping::ForWindow({2560, 1440});
  InputCollector collector;
  InputState state;
};

TEST_F(InputCollectorTest, AClickPressesHoldsAndReleasesInReferencePixels) {
  Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 1000, 400)});
  EXPECT_TRUE(state.pointerDown);
  EXPECT_TRUE(state.pointerPressedThisFrame);
  EXPECT_FALSE(state.pointerReleasedThisFrame);
  EXPECT_EQ(state.pointerPosition, glm::vec2(500, 200));

  Frame({});
  EXPECT_TRUE(state.pointerDown);
  EXPECT_FALSE(state.pointerPressedThisFrame);

  // The release comes at a new place without any motion event, so the button event itself has to
  // move the pointer: (1200, 600) / 2 = (600, 300).
  Frame({MouseButton(SDL_MOUSEBUTTONUP, 1200, 600)});
  EXPECT_FALSE(state.pointerDown);
  EXPECT_TRUE(state.pointerReleasedThisFrame);
  EXPECT_EQ(state.pointerPosition, glm::vec2(600, 300));
}

// Down and up cancel out in pointerDown, so the two one-frame flags are the sole trace of such a
// quick tap.
TEST_F(InputCollectorTest, ATapWithinOneFrameIsBothPressAndRelease) {
  Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), MouseButton(SDL_MOUSEBUTTONUP, 10, 10)});
  EXPECT_FALSE(state.pointerDown);
  EXPECT_TRUE(state.pointerPressedThisFrame);
  EXPECT_TRUE(state.pointerReleasedThisFrame);
}

TEST_F(InputCollectorTest, DeltaCountsOnlyWhileHeldAndOnlyForThisFrame) {
  // Hovering moves the position but adds no delta, since nothing is held.
  Frame({MouseMotion(100, 100, 40, 20)});
  EXPECT_EQ(state.pointerDelta, glm::vec2(0));
  EXPECT_EQ(state.pointerPosition, glm::vec2(50, 50));

  Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), MouseMotion(140, 120, 40, 20),
         MouseMotion(160, 120, 20, 0)});
  // Both motions of the frame add up before scaling: (40 + 20, 20 + 0) / 2 = (30, 10).
  EXPECT_EQ(state.pointerDelta, glm::vec2(30, 10));

  Frame({});
  EXPECT_EQ(state.pointerDelta, glm::vec2(0));
}

// SDL can report a touch a second time as a mouse event marked SDL_TOUCH_MOUSEID; accepting it
// would count one touch as two pointers.
TEST_F(InputCollectorTest, OtherButtonsAndTouchCopiesOfTheMouseAreIgnored) {
  Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT),
         MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID)});
  EXPECT_FALSE(state.pointerDown);
  EXPECT_FALSE(state.pointerPressedThisFrame);
}

TEST_F(InputCollectorTest, TheFirstFingerIsThePrimaryPointer) {
  Frame({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)});
  EXPECT_TRUE(state.pointerDown);
  EXPECT_TRUE(state.pointerPressedThisFrame);
  // 0.5 * 1280 = 640 and 0.25 * 720 = 180.
  EXPECT_EQ(state.pointerPosition, glm::vec2(640, 180));

  // A second finger neither moves nor lifts the pointer.
  Frame({Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f, -0.1f, 0),
         Finger(SDL_FINGERUP, 8, 0.8f, 0.8f)});
  EXPECT_TRUE(state.pointerDown);
  EXPECT_EQ(state.pointerPosition, glm::vec2(640, 180));
  EXPECT_EQ(state.pointerDelta, glm::vec2(0));

  Frame({Finger(SDL_FINGERMOTION, 7, 0.75f, 0.25f, 0.25f, 0.0f)});
  EXPECT_EQ(state.pointerPosition, glm::vec2(960, 180));
  // The finger's own dx is scaled like its position: 0.25 * 1280 = 320.
  EXPECT_FLOAT_EQ(state.pointerDelta.x, 320.0f);

  Frame({Finger(SDL_FINGERUP, 7, 0.75f, 0.25f)});
  EXPECT_FALSE(state.pointerDown);
  EXPECT_TRUE(state.pointerReleasedThisFrame);
}

TEST_F(InputCollectorTest, KeysAreHeldByLowerCaseNamesUntilReleased) {
  Frame({Key(SDL_KEYDOWN, SDLK_w), Key(SDL_KEYDOWN, SDLK_LEFT), Key(SDL_KEYDOWN, SDLK_SPACE)});
  EXPECT_EQ(state.keysHeld, (std::set<std::string>{"w", "left", "space"}));
  Frame({Key(SDL_KEYUP, SDLK_LEFT)});
  EXPECT_EQ(state.keysHeld, (std::set<std::string>{"w", "space"}));
}

// Keys pressed together in one frame and the stick they should give, with x to the right and y
// forward or up.
struct StickCase {
  std::vector<SDL_Keycode> keys;
  glm::vec2 stick;
};

class MoveStickTest : public InputCollectorTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(MoveStickTest, FollowsWasdAndArrows) {
  collector.BeginFrame(state);
  for (SDL_Keycode k : GetParam().keys) collector.Handle(Key(SDL_KEYDOWN, k), mapping, state);
  collector.EndFrame(state);
  EXPECT_NEAR(state.moveStick.x, GetParam().stick.x, 1e-5f);
  EXPECT_NEAR(state.moveStick.y, GetParam().stick.y, 1e-5f);
}

// One over the square root of two, so that two keys at right angles give a stick of length 1 and
// not 1.41. The cases also cover opposite keys, which cancel, and W with Up, which mean the same
// direction and must not add up to 2.
const float kDiagonal = 0.70710678f;
INSTANTIATE_TEST_SUITE_P(
    Keys, MoveStickTest,
    ::testing::Values(StickCase{{}, {0, 0}}, StickCase{{SDLK_w}, {0, 1}},
                      StickCase{{SDLK_DOWN}, {0, -1}}, StickCase{{SDLK_a}, {-1, 0}},
                      StickCase{{SDLK_RIGHT}, {1, 0}}, StickCase{{SDLK_w, SDLK_s}, {0, 0}},
                      StickCase{{SDLK_w, SDLK_UP}, {0, 1}},
                      StickCase{{SDLK_w, SDLK_d}, {kDiagonal, kDiagonal}},
                      StickCase{{SDLK_s, SDLK_LEFT}, {-kDiagonal, -kDiagonal}}));

TEST_F(InputCollectorTest, TypedTextCarriesBackspaceAndReturnForOneFrame) {
  Frame({Text("Ali"), Key(SDL_KEYDOWN, SDLK_BACKSPACE), Key(SDL_KEYDOWN, SDLK_BACKSPACE, true),
         Text("é"), Key(SDL_KEYDOWN, SDLK_RETURN)});
  // Editing keys are put into the text in the order they came, as \b and \n, so a reader can
  // replay them. The auto-repeated backspace counts too, hence two \b.
  EXPECT_EQ(state.textEntered, "Ali\b\bé\n");
  Frame({});
  EXPECT_EQ(state.textEntered, "");
}

// Once focus is gone the key and button releases may go to another window, so the collector must
// let go by itself or W would stay held.
TEST_F(InputCollectorTest, LosingFocusLetsGoOfKeysAndPointer) {
  Frame({Key(SDL_KEYDOWN, SDLK_w), MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10)});
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Frame({focus});
  EXPECT_TRUE(state.keysHeld.empty());
  EXPECT_FALSE(state.pointerDown);
  EXPECT_TRUE(state.pointerReleasedThisFrame);
  EXPECT_EQ(state.moveStick, glm::vec2(0));
  // The button's own release after focus came back is not a second release.
  Frame({MouseButton(SDL_MOUSEBUTTONUP, 10, 10)});
  EXPECT_FALSE(state.pointerReleasedThisFrame);
}

}  // namespace
}  // namespace engine
