/*
 * Tests the driver by handing it JSON command lines and checking the JSON answers, with no game or
 * window behind it. The fixture joins a runtime to a driver through two hooks, one that runs a
 * frame and returns its length, one that supplies the level, and registers the time, object and
 * input commands on a small scene. A second fixture swaps in a scene with repeated names for the
 * lookup rules, and the last test uses a hook whose frames take no time to reach the frame limit.
 */
#include <gtest/gtest.h>

#include "app/driver/Driver.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using namespace app;

namespace {
// An empty component: a test needs one on an object to schedule a delayed call with Invoke.
struct Host : engine::Component {
  ENGINE_COMPONENT(Host)
};

struct DriverFixture : ::testing::Test {
  engine::Runtime rt;
  // The hooks use `rt`, so it is declared first and outlives the driver. The constant 3 is what
  // "status" must report as the level.
  Driver driver{rt, Driver::Hooks{[this] {
                                    rt.RunFrame();
                                    return rt.options().frameTime;
                                  },
                                  [] { return Json(3); }}};
  void SetUp() override {
    RegisterTimeCommands(driver);
    RegisterObjectCommands(driver);
    RegisterInputCommands(driver);
    auto scene = std::make_unique<engine::Scene>("Fixture");
    auto& panel = scene->Create("WinPanel");
    // Builds WinPanel/Body/Restart; the inner Create runs first and supplies the parent. Only the
    // panel is switched off below, so Restart stays active itself but is not visible.
    scene->Create("Restart", &scene->Create("Body", &panel));
    panel.SetActive(false);
    rt.SetActiveScene(std::move(scene));
  }
  Json Ask(const std::string& line) { return Json::parse(driver.Handle(line)); }
};
}  // namespace

TEST_F(DriverFixture, BadLinesAnswerWithAnErrorAndTheDriverGoesOn) {
  struct Case {
    std::string line;
    const char* errorPart;
  };
  // Each case pairs a bad line with a part of the error it must cause, from broken JSON through
  // missing, mistyped and out-of-range fields to limits on nesting and length. The padding alone
  // fills kMaxLineBytes, so the JSON around it pushes the last line over the limit.
  for (Case c :
       {Case{"not json", "not valid JSON"}, Case{"[1,2]", "JSON object"},
        Case{R"({"x":1})", "\"cmd\""}, Case{R"({"cmd":"dance"})", "unknown command"},
        Case{R"({"cmd":"walk","to":"A","seconds":1})", "not available"},
        Case{R"({"cmd":"advance"})", "missing field \"seconds\""},
        Case{R"({"cmd":"advance","seconds":"1"})", "must be a number"},
        Case{R"({"cmd":"advance","seconds":-1})", "between"},
        Case{R"({"cmd":"teleport","name":"Ghost","position":[0,0,0]})", "no such object"},
        Case{R"({"cmd":"teleport","name":"WinPanel","position":[0,0]})", "[x, y, z]"},
        Case{R"({"cmd":"until","seconds":1})", "needs"},
        Case{R"({"cmd":"teleport","name":"WinPanel","position":[1e300,0,0]})",
             "each coordinate of \"position\" must be from -100000"},
        Case{R"({"cmd":"teleport","name":"WinPanel","position":[0,-100001,0]})", "must be from"},
        Case{R"({"cmd":"advance","seconds":1e400})", "out of range"},
        Case{R"({"cmd":"status","x":)" + std::string(100000, '[') + "1" + std::string(100000, ']') +
                 "}",
             "deeper than the limit of 64"},
        Case{"{\"cmd\":\"status\",\"pad\":\"" + std::string(Driver::kMaxLineBytes, ' ') + "\"}",
             "longer than the limit of 1048576 bytes"}}) {
    // Some lines run to hundreds of thousands of characters; the trace keeps the first 80.
    SCOPED_TRACE(c.line.substr(0, 80));
    Json a = Ask(c.line);
    EXPECT_EQ(a["ok"], false);
    EXPECT_NE(a["error"].get<std::string>().find(c.errorPart), std::string::npos) << a.dump();
  }
  // The same driver took every bad line above, so a good answer here shows that none of them left
  // it unusable.
  EXPECT_EQ(Ask(R"({"cmd":"status"})")["ok"], true);
}

TEST_F(DriverFixture, AdvanceRunsFramesForThatMuchRealTime) {
  Json a = Ask(R"({"cmd":"advance","seconds":0.5})");
  // Half a second at 60 frames a second is 30 frames.
  EXPECT_EQ(a["frames"], 30);
  EXPECT_NEAR(a["real"].get<double>(), 0.5, 1e-9);
  EXPECT_EQ(a["scene"], "Fixture");
  Json s = Ask(R"({"cmd":"status"})");
  EXPECT_EQ(s["frame"], 30);
  EXPECT_EQ(s["level"], 3);
  EXPECT_EQ(Ask(R"({"cmd":"frames","count":7})")["frames"], 7);
}

TEST_F(DriverFixture, UntilStopsWhenTheConditionHolds) {
  auto* panel = rt.FindByPath("WinPanel");
  // Switch the panel on after 0.25 s through a scheduled call.
  auto& host = engine::GameObject::Create("Host");
  // The panel starts inactive, so the condition can come true only through this call, which runs
  // while "until" is stepping frames.
  host.AddComponent<Host>().Invoke([panel] { panel->SetActive(true); }, 0.25f);
  Json a = Ask(R"({"cmd":"until","seconds":2,"object":"WinPanel","active":true})");
  EXPECT_EQ(a["reached"], true);
  // The condition is met on a frame boundary, so the time may be off by up to one frame.
  EXPECT_NEAR(a["real"].get<double>(), 0.25, 1.0 / 60 + 1e-9);
  Json timeout = Ask(R"({"cmd":"until","seconds":0.1,"scene":"Elsewhere"})");
  EXPECT_EQ(timeout["reached"], false);
  // A condition that never holds ends at the time limit: 0.1 s is 6 frames.
  EXPECT_EQ(timeout["frames"], 6);
}

TEST_F(DriverFixture, ObjectDescribesStateAndPathsSearchDescendants) {
  // The path leaves out Body: a later part may name any descendant, not just a direct child.
  Json a = Ask(R"({"cmd":"object","name":"WinPanel/Restart"})");
  EXPECT_EQ(a["exists"], true);
  EXPECT_EQ(a["active"], true);
  EXPECT_EQ(a["visible"], false);
  EXPECT_EQ(a["layer"], "Default");
  EXPECT_EQ(Ask(R"({"cmd":"object","name":"WinPanel/Nothing"})")["exists"], false);
  Json panel = Ask(R"({"cmd":"object","name":"WinPanel"})");
  // Only direct children are listed, so Restart under Body does not appear.
  EXPECT_EQ(panel["children"], Json::array({"Body"}));
}

TEST_F(DriverFixture, TeleportMovesAnObject) {
  Json a = Ask(R"({"cmd":"teleport","name":"Restart","position":[1,2,3]})");
  EXPECT_EQ(a["position"], Json::array({1.0, 2.0, 3.0}));
  // The target is a descendant of the object being moved, so the expected place is the one Restart
  // had before this command.
  Ask(R"({"cmd":"teleport","name":"WinPanel","to":"Restart"})");
  Json p = Ask(R"({"cmd":"object","name":"WinPanel"})");
  EXPECT_EQ(p["position"], Json::array({1.0, 2.0, 3.0}));
}

TEST_F(DriverFixture, PointerHoldsUntilReleased) {
  Ask(R"({"cmd":"pointer","down":true})");
  Ask(R"({"cmd":"frames","count":3})");
  EXPECT_TRUE(rt.input().pointerDown);
  Ask(R"({"cmd":"pointer","down":false})");
  // No frame runs between the release and this check: the command itself changes the input state.
  EXPECT_FALSE(rt.input().pointerDown);
}

namespace {
// Two panels with a button of the same name, and a thing whose model carries its name.
struct NameLookup : DriverFixture {
  // The base SetUp is still needed for registering the commands; its scene is then replaced by
  // this one.
  void SetUp() override {
    DriverFixture::SetUp();
    auto scene = std::make_unique<engine::Scene>("Fixture");
    for (const char* panel : {"PausePanel", "WinPanel", "FailedPanel"})
      scene->Create("Restart", &scene->Create("Body", &scene->Create(panel)));
    auto& spanner = scene->Create("Spanner", &scene->Create("Level5"));
    scene->Create("Spanner", &spanner).transform().localPosition = {0, 1, 0};
    rt.SetActiveScene(std::move(scene));
  }
};
}  // namespace

// Picking one of several matches could act on the wrong object, so reading, moving and waiting
// must all refuse and list the candidates.
TEST_F(NameLookup, ANameOfSeveralObjectsIsRefusedWithEveryPath) {
  for (const char* command : {R"({"cmd":"object","name":"Restart"})",
                              R"({"cmd":"teleport","name":"Restart","position":[0,0,0]})",
                              R"({"cmd":"until","object":"Body","active":true,"seconds":0.1})"}) {
    SCOPED_TRACE(command);
    Json a = Ask(command);
    ASSERT_FALSE(a["ok"].get<bool>());
    const std::string error = a["error"];
    EXPECT_NE(error.find("3 objects"), std::string::npos) << error;
    for (const char* panel : {"PausePanel/Body", "WinPanel/Body", "FailedPanel/Body"})
      EXPECT_NE(error.find(panel), std::string::npos) << error;
  }
}

TEST_F(NameLookup, APathThatNamesOneObjectFindsIt) {
  // In turn: a path that skips Body, a full path, and one that ends at an inner object.
  for (const char* path : {"WinPanel/Restart", "FailedPanel/Body/Restart", "PausePanel/Body"}) {
    SCOPED_TRACE(path);
    Json a = Ask(std::string(R"({"cmd":"object","name":")") + path + "\"}");
    ASSERT_TRUE(a["ok"].get<bool>()) << a.dump();
    EXPECT_TRUE(a["exists"].get<bool>());
  }
  EXPECT_FALSE(Ask(R"({"cmd":"object","name":"Nothing/Restart"})")["exists"].get<bool>());
}

// The plain name must mean the outer object although its child matches too. The children tell them
// apart: the outer one has a "Spanner" below it, the inner one has none.
TEST_F(NameLookup, AModelNamedLikeItsThingLeavesTheNameToTheThing) {
  Json thing = Ask(R"({"cmd":"object","name":"Spanner"})");
  ASSERT_TRUE(thing["ok"].get<bool>()) << thing.dump();
  EXPECT_EQ(thing["children"], Json::array({"Spanner"}));
  Json model = Ask(R"({"cmd":"object","name":"Spanner/Spanner"})");
  ASSERT_TRUE(model["ok"].get<bool>()) << model.dump();
  EXPECT_EQ(model["children"], Json::array());
}

TEST(DriverLimits, ACommandStopsWithAnErrorAfterTheMostFramesOneMayRun) {
  engine::Runtime rt;
  int frames = 0;
  // A frame that takes no time at all: "advance" alone would never return.
  Driver driver{rt, Driver::Hooks{[&frames] {
                                    ++frames;
                                    return 0.0;
                                  },
                                  [] { return Json(nullptr); }}};
  RegisterTimeCommands(driver);
  const Json answer = Json::parse(driver.Handle(R"({"cmd":"advance","seconds":1})"));
  EXPECT_EQ(answer["ok"], false);
  EXPECT_NE(answer["error"].get<std::string>().find("10000000 frames"), std::string::npos);
  // The limit is exact: the command stops after the last allowed frame and runs none beyond it.
  EXPECT_EQ(frames, Driver::kMaxFramesPerCommand);
  // The count starts again with each command.
  EXPECT_EQ(Json::parse(driver.Handle(R"({"cmd":"frames","count":5})"))["ok"], true);
  // Five more frames ran, so the new command did not inherit the used-up count.
  EXPECT_EQ(frames, Driver::kMaxFramesPerCommand + 5);
}
