/*
 * Checks when coroutines and scheduled calls resume, measured in frames, game time and real time,
 * and when they end. Waiter offers small routines that log numbered steps or note the time at
 * which they finished. A test starts one with StartCoroutine, runs frames and compares the log or
 * the times. Tests that change the time scale make a runtime of their own for each case, so that
 * its clock starts from zero.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
class Waiter : public Component {
  ENGINE_COMPONENT(Waiter)
 public:
  // -1 means the wait has not ended. Times start at 0, so a value of 0 or more tells that it has.
  double endedAtReal = -1;
  double endedAtGame = -1;
  std::vector<int> steps;

  Routine WaitGame(double s) {
    co_await WaitForSeconds(s);
    Mark();
  }
  Routine WaitReal(double s) {
    co_await WaitForSecondsRealtime(s);
    Mark();
  }
  Routine Counter() {
    // Has no end of its own, so it runs until it is stopped or its component is destroyed.
    for (int i = 0;; ++i) {
      steps.push_back(i);
      co_await NextFrame();
    }
  }
  Routine Inner() {
    steps.push_back(1);
    co_await WaitForSeconds(0.5);
    steps.push_back(2);
  }
  Routine Outer() {
    steps.push_back(0);
    // Waits for the whole of Inner, including its half second, before step 3 is logged.
    co_await Inner();
    steps.push_back(3);
  }
  Routine StopsItself() {
    steps.push_back(0);
    co_await NextFrame();
    StopAllCoroutines();
    steps.push_back(1);  // the routine runs on to its next wait, then ends
    co_await NextFrame();
    steps.push_back(2);
  }

 private:
  void Mark() {
    endedAtReal = Time::realtimeSinceStartup();
    endedAtGame = Time::time();
  }
};

struct Routines : ::testing::Test {
  Runtime rt;
  Waiter* waiter = nullptr;
  void SetUp() override {
    rt.SetActiveScene(std::make_unique<Scene>("Fixture"));
    waiter = &GameObject::Create("W").AddComponent<Waiter>();
  }
  void RunFor(double realSeconds) {
    int frames = static_cast<int>(realSeconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) rt.RunFrame();
  }
};
}  // namespace

TEST_F(Routines, GameTimeWaitsFollowTheTimeScale) {
  struct Case {
    float scale;
    double realToRun;
    bool ended;
  };
  // At scale 0.5 one game second takes two real ones, so 1.9 s falls short and 2.05 s is enough.
  // At scale 0 game time stands still and the wait does not end.
  for (Case c : {Case{1.0f, 0.95, false}, Case{1.0f, 1.05, true}, Case{0.5f, 1.9, false},
                 Case{0.5f, 2.05, true}, Case{0.0f, 30.0, false}}) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << " after " << c.realToRun);
    Runtime local;
    local.SetActiveScene(std::make_unique<Scene>("S"));
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    Time::setTimeScale(c.scale);
    w.StartCoroutine(w.WaitGame(1.0));
    for (int i = 0; i < static_cast<int>(c.realToRun * 60 + 0.5); ++i) local.RunFrame();
    EXPECT_EQ(w.endedAtGame >= 0, c.ended);
  }
}

TEST_F(Routines, AOneSecondWaitAtATinyScaleTakesAHundredThousandSeconds) {
  // 1/60 s frames: a 0.00001 scale needs 6,000,000 frames; use long frames with the same ratio.
  Runtime local(RuntimeOptions{true, 10.0, 1});
  local.SetActiveScene(std::make_unique<Scene>("S"));
  auto& w = GameObject::Create("W").AddComponent<Waiter>();
  // A 10 s frame now adds 10 * 0.00001 = 0.0001 s of game time, so the wait needs 10,000 frames,
  // or 100,000 real seconds.
  Time::setTimeScale(0.00001f);
  w.StartCoroutine(w.WaitGame(1.0));
  // 9990 frames reach 0.999 s, just short of the end. The next 20 pass it, and the tolerance of 20
  // s equals two frames.
  for (int i = 0; i < 9990; ++i) local.RunFrame();
  EXPECT_LT(w.endedAtGame, 0) << "ended after " << Time::realtimeSinceStartup() << " s";
  for (int i = 0; i < 20; ++i) local.RunFrame();
  EXPECT_NEAR(w.endedAtReal, 100000.0, 20.0);
}

TEST_F(Routines, RealTimeWaitsIgnoreTheScale) {
  for (float scale : {1.0f, 0.00001f, 0.0f}) {
    SCOPED_TRACE(scale);
    Runtime local;
    local.SetActiveScene(std::make_unique<Scene>("S"));
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    Time::setTimeScale(scale);
    w.StartCoroutine(w.WaitReal(1.0));
    for (int i = 0; i < 70; ++i) local.RunFrame();
    // Waits end on a frame, so the end may come up to one frame late. The extra 1e-9 absorbs
    // rounding.
    EXPECT_NEAR(w.endedAtReal, 1.0, 1.0 / 60 + 1e-9);
  }
}

TEST_F(Routines, NextFrameResumesOncePerFrameAndTheFirstStepRunsAtOnce) {
  waiter->StartCoroutine(waiter->Counter());
  EXPECT_EQ(waiter->steps, (std::vector<int>{0}));
  rt.RunFrame();
  rt.RunFrame();
  EXPECT_EQ(waiter->steps, (std::vector<int>{0, 1, 2}));
}

TEST_F(Routines, NestedRoutinesResumeTheirCaller) {
  waiter->StartCoroutine(waiter->Outer());
  // No frame has run yet: Outer and the nested Inner both run up to the first wait inside
  // StartCoroutine.
  EXPECT_EQ(waiter->steps, (std::vector<int>{0, 1}));
  RunFor(0.55);
  EXPECT_EQ(waiter->steps, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Routines, RoutinesRunOnWhileInactiveAndEndWithTheirComponent) {
  waiter->StartCoroutine(waiter->Counter());
  waiter->gameObject().SetActive(false);
  rt.RunFrame();
  // One step from the start and one from the frame that ran while the object was inactive.
  EXPECT_EQ(waiter->steps.size(), 2u);
  Destroy(*waiter);
  rt.RunFrame();  // the destroy lands at the end of this frame
  rt.RunFrame();
  // Counter does not return by itself, so a count of zero shows that destroying the component
  // ended it.
  EXPECT_EQ(rt.scheduler().routineCount(), 0u);
}

TEST_F(Routines, StopAllCoroutinesStopsEveryRoutineOfTheComponent) {
  waiter->StartCoroutine(waiter->Counter());
  // The wait of 0.1 s would end well within the 0.5 s run below, so an unset end time shows that
  // it was stopped.
  waiter->StartCoroutine(waiter->WaitGame(0.1));
  rt.RunFrame();
  waiter->StopAllCoroutines();
  auto before = waiter->steps.size();
  RunFor(0.5);
  EXPECT_EQ(waiter->steps.size(), before);
  EXPECT_LT(waiter->endedAtGame, 0);
}

TEST_F(Routines, ARoutineCanStopItself) {
  waiter->StartCoroutine(waiter->StopsItself());
  rt.RunFrame();
  rt.RunFrame();
  rt.RunFrame();
  EXPECT_EQ(waiter->steps, (std::vector<int>{0, 1}));
  EXPECT_EQ(rt.scheduler().routineCount(), 0u);
}

TEST_F(Routines, InvokeAndInvokeRepeatingCountGameTime) {
  int once = 0, repeated = 0;
  waiter->Invoke([&] { ++once; }, 0.5f);
  waiter->InvokeRepeating([&] { ++repeated; }, 0.25f, 0.25f);
  RunFor(0.45);
  EXPECT_EQ(once, 0);
  // The first repeat is due at 0.25 s and the next at 0.5 s, so one has run by 0.45 s.
  EXPECT_EQ(repeated, 1);
  RunFor(0.6);  // 1.05 s in all
  EXPECT_EQ(once, 1);
  // Due at 0.25, 0.5, 0.75 and 1.0 s. The fifth, at 1.25 s, falls into the next run, which ends at
  // 1.3 s.
  EXPECT_EQ(repeated, 4);
  waiter->gameObject().SetActive(false);
  RunFor(0.25);
  EXPECT_EQ(repeated, 5) << "scheduled calls run whether or not the object is active";
  // Cancels the repeating call too; a further second would otherwise add four more.
  waiter->CancelInvoke();
  RunFor(1.0);
  EXPECT_EQ(repeated, 5);
}
