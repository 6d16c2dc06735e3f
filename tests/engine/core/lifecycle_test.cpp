/*
 * Checks the order and timing of component callbacks, delayed destruction, lookup by path, tag and
 * type, and systems created while others run. Most tests attach a Probe to an object, run whole
 * frames and compare the journal with the calls they expect. GameObject::Create is given no scene,
 * so SetUp makes one active before a test body starts.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {
struct Fixture : ::testing::Test {
  // Members are destroyed in reverse order of declaration, so this line has to stay above rt.
  std::vector<std::string> journal;  // outlives the runtime, whose teardown still reports
  Runtime rt;
  Scene* scene = nullptr;
  void SetUp() override {
    auto s = std::make_unique<Scene>("Fixture");
    scene = s.get();
    rt.SetActiveScene(std::move(s));
  }
};
}  // namespace

TEST_F(Fixture, StartRunsOnceBeforeTheFirstUpdate) {
  auto& probe = GameObject::Create("A").AddComponent<Probe>(&journal);
  rt.RunFrame();
  rt.RunFrame();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:Update", "p:Update"}));
  EXPECT_EQ(probe.starts, 1);
}

TEST_F(Fixture, InactiveObjectsGetNoCallsUntilActivated) {
  auto& parent = GameObject::Create("Parent");
  // Switched off before the child exists, so the probe is added to an object that is already
  // inactive and even Awake must wait.
  parent.SetActive(false);
  auto& child = GameObject::Create("Child", &parent);
  auto& probe = child.AddComponent<Probe>(&journal);
  rt.RunFrame();
  rt.RunFrame();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  // No frame has run since the activation: Awake and OnEnable come from SetActive itself, while
  // Start waits for the next frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  rt.RunFrame();
  EXPECT_EQ(probe.starts, 1);
  EXPECT_EQ(probe.updates, 1);

  parent.SetActive(false);
  rt.RunFrame();
  EXPECT_EQ(probe.updates, 1);
  // A frame has passed since OnDisable, so its place at the end also shows that no Update
  // followed.
  EXPECT_EQ(journal.back(), "p:OnDisable");
}

TEST_F(Fixture, DisabledComponentStartsInTheFrameItIsEnabled) {
  auto& probe = GameObject::Create("A").AddComponent<Probe>(&journal);
  // Disabled before any frame has run, so Start is still due and must be held back. Once enabled,
  // Start and the first Update fall into the same frame.
  probe.setEnabled(false);
  rt.RunFrame();
  rt.RunFrame();
  EXPECT_EQ(probe.starts, 0);
  probe.setEnabled(true);
  rt.RunFrame();
  EXPECT_EQ(probe.starts, 1);
  EXPECT_EQ(probe.updates, 1);
}

TEST_F(Fixture, DestroyTakesEffectAtTheEndOfTheFrame) {
  auto& object = GameObject::Create("A");
  object.AddComponent<Probe>(&journal);
  auto& child = GameObject::Create("Child", &object);
  // A Ref turns false once its target is destroyed, so it can be tested afterwards. The plain
  // references object and child dangle from that point on.
  Ref<GameObject> ref(&object);
  Ref<GameObject> childRef(&child);
  Ref<Probe> probeRef(object.GetComponent<Probe>());
  rt.RunFrame();

  // Just the parent is destroyed; the child and the probe must go with it.
  Destroy(object);
  EXPECT_TRUE(ref) << "still there until the frame ends";
  rt.RunFrame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(journal.back(), "p:OnDestroy");
  EXPECT_EQ(rt.FindByPath("A"), nullptr);
}

TEST_F(Fixture, DestroyingAComponentKeepsItsObject) {
  auto& object = GameObject::Create("A");
  auto& probe = object.AddComponent<Probe>(&journal);
  Ref<Probe> ref(&probe);
  Destroy(probe);
  rt.RunFrame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
  // The reference is still valid here, because the object outlives its component.
  EXPECT_EQ(rt.FindByPath("A"), &object);
}

namespace {
// Destroys another object from Update and creates a new one: neither may upset the frame.
class Mutator : public Component {
  ENGINE_COMPONENT(Mutator)
 public:
  Ref<GameObject> victim;
  std::vector<std::string>* journal = nullptr;
  void Update() override {
    // The Ref gives null if the victim has already gone.
    if (GameObject* v = victim.get()) Destroy(*v);
    GameObject::Create("Spawned").AddComponent<Probe>(journal, "spawned");
    // Runs this Update a single time. A second run would spawn another object and double the
    // journal entries.
    setEnabled(false);
  }
};
}  // namespace

TEST_F(Fixture, ObjectsMadeDuringUpdateStartNextFrame) {
  auto& victim = GameObject::Create("Victim");
  victim.AddComponent<Probe>(&journal, "victim");
  auto& m = GameObject::Create("M").AddComponent<Mutator>();
  m.victim = &victim;
  m.journal = &journal;
  rt.RunFrame();
  rt.RunFrame();
  std::vector<std::string> spawned;
  for (auto& j : journal)
    if (j.rfind("spawned", 0) == 0) spawned.push_back(j);
  // The first frame creates the spawned object, the second starts and updates it. Had it joined
  // the frame that made it, there would be two Update entries.
  EXPECT_EQ(spawned, (std::vector<std::string>{"spawned:Awake", "spawned:OnEnable", "spawned:Start",
                                               "spawned:Update"}));
  EXPECT_EQ(rt.FindByPath("Victim"), nullptr);
}

TEST_F(Fixture, FindByPathSearchesDescendantsInHierarchyOrder) {
  auto& win = GameObject::Create("WinPanel");
  auto& body = GameObject::Create("Body", &win);
  auto& restart = GameObject::Create("Restart", &body);
  auto& fail = GameObject::Create("FailPanel");
  auto& failRestart = GameObject::Create("Restart", &fail);
  win.SetActive(false);
  EXPECT_EQ(rt.FindByPath("Restart"), &restart);
  // Body lies between the two, so a step in a path matches descendants at any depth, not just
  // direct children.
  EXPECT_EQ(rt.FindByPath("WinPanel/Restart"), &restart);
  EXPECT_EQ(rt.FindByPath("FailPanel/Restart"), &failRestart);
  // By default the search includes inactive objects, so WinPanel's Restart wins as the first in
  // the hierarchy. Passing false skips it, because its panel is off.
  EXPECT_EQ(rt.FindByPath("Restart", false), &failRestart);
  EXPECT_EQ(rt.FindByPath("WinPanel/Nope"), nullptr);
  EXPECT_EQ(rt.FindByPath("Body/Restart"), &restart);
}

TEST_F(Fixture, TagsAndTypesAreFoundInHierarchyOrder) {
  auto& a = GameObject::Create("A");
  a.tag = "Player";
  auto& b = GameObject::Create("B");
  b.tag = "Player";
  b.SetActive(false);
  b.AddComponent<Probe>(&journal);
  // Here the default leaves inactive objects out, the reverse of FindByPath.
  EXPECT_EQ(rt.FindWithTag("Player"), (std::vector<GameObject*>{&a}));
  EXPECT_EQ(rt.FindWithTag("Player", true), (std::vector<GameObject*>{&a, &b}));
  EXPECT_EQ(rt.FindObjectsOfType<Probe>().size(), 0u);
  EXPECT_EQ(rt.FindObjectsOfType<Probe>(true).size(), 1u);
}

namespace {
// The number makes each instance a type of its own, and therefore a service of its own.
template <int N>
struct LateSystem : System {
  explicit LateSystem(Runtime&) {}
  int steps = 0;
  void AnimationStep() override { ++steps; }
};

// Makes several services from inside a hook, so the system list grows while it is being walked.
struct MakerSystem : System {
  explicit MakerSystem(Runtime& rt) : rt(rt) {}
  Runtime& rt;
  void OnInput() override {
    rt.service<LateSystem<0>>();
    rt.service<LateSystem<1>>();
    rt.service<LateSystem<2>>();
    rt.service<LateSystem<3>>();
    rt.service<LateSystem<4>>();
  }
};
}  // namespace

TEST(Systems, AHookMayMakeTheFirstInstanceOfOtherServices) {
  Runtime rt;
  rt.service<MakerSystem>();
  rt.RunFrame();
  rt.RunFrame();
  // Two steps in two frames: a system made during OnInput still takes part in the AnimationStep of
  // that same frame. A service first made by this call would show 0.
  EXPECT_EQ(rt.service<LateSystem<0>>().steps, 2);
  EXPECT_EQ(rt.service<LateSystem<4>>().steps, 2);
}
