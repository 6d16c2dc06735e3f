/*
 * Drives the frame loop and the life cycle of scenes, components and services. RunFrame advances
 * the clock, then takes live components and systems through a fixed order of phases; both are flat
 * lists of raw pointers, owned by the scenes and the service map. Destroys, and scene changes
 * requested by name, are recorded as they come and carried out near the end of the frame.
 * SetActiveScene and LoadSceneNow swap scenes at once and flush pending destroys on the way, so
 * they belong outside a pass over the components.
 */
#include "engine/core/Runtime.h"
#include "engine/core/ObjectPath.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;             // the published runtime
constexpr double kMaxWindowFrame = 0.25;  // a stalled window must not fire a burst of physics steps
// At 0.02 s a step this covers 0.32 s of game time.
constexpr int kMaxFixedStepsPerFrame = 16;
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(options), scheduler_(clock_), random_(options.seed) {
  // Runtimes can nest; the destructor makes this earlier one current again.
  previous_ = g_current;
  g_current = this;
  active_ = std::make_unique<Scene>("Untitled");
  active_->live_ = true;
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
  persistent_->live_ = true;
}

Runtime::~Runtime() {
  asyncLoad_.reset();
  // OnDisable and OnDestroy run here, while the services still exist.
  TearDown(*active_);
  TearDown(*persistent_);
  scheduler_.Clear();
  active_.reset();
  persistent_.reset();
  systems_.clear();
  // A service is listed once its constructor returns, so those it asked for while being built come
  // earlier in the list and are destroyed after it.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_.erase(*it);
  if (g_current == this) g_current = previous_;
}

Runtime& Runtime::current() {
  if (!g_current) throw std::logic_error("no engine runtime exists");
  return *g_current;
}
Runtime* Runtime::currentOrNull() {
  return g_current;
}

// ---- frame ----

void Runtime::RunFrame() {
  RunFrame(options_.frameTime);
}

void Runtime::RunFrame(double realSeconds) {
  StepClock(realSeconds);
  mainThread_.RunPending();
  ForEachSystem([&](System& s) { s.OnInput(); });
  // Comes before Start, so a component gets its first FixedUpdate in a later frame than its Start.
  RunFixedSteps();
  StartNewComponents();
  ForEachLiveComponent([](Component& c) {
    // An Update may activate a component that has not had Start; it waits for the next frame.
    if (c.started_) c.Update();
  });
  StepAsyncLoad();
  scheduler_.Step();
  ForEachSystem([&](System& s) { s.AnimationStep(); });
  ForEachLiveComponent([](Component& c) {
    if (c.started_) c.LateUpdate();
  });
  ForEachLiveComponent([](Component& c) { c.OnGUI(); });
  ForEachSystem([&](System& s) { s.InterfaceStep(); });
  ForEachSystem([&](System& s) { s.Render(); });
  FlushDestroys();
  ApplySceneChange();
  ForEachSystem([&](System& s) { s.EndOfFrame(); });
  // Cleared last so that the phases above can read one-frame input; held keys and buttons stay.
  input_.pointerPressedThisFrame = false;
  input_.pointerReleasedThisFrame = false;
  input_.pointerDelta = {0, 0};
  input_.textEntered.clear();
  ++clock_.frameCount;
}

void Runtime::StepClock(double realSeconds) {
  // The cap holds for the real clock too: a 0.5 s stall at time scale 2 adds 0.25 s of real time
  // and 0.5 s of game time.
  if (!options_.headless) realSeconds = std::min(realSeconds, kMaxWindowFrame);
  clock_.unscaledDeltaTime = static_cast<float>(realSeconds);
  clock_.realTime += realSeconds;
  double scaled = realSeconds * clock_.timeScale;
  clock_.deltaTime = static_cast<float>(scaled);
  clock_.gameTime += scaled;
  clock_.fixedAccumulator += scaled;
}

void Runtime::RunFixedSteps() {
  const double step = clock_.fixedDeltaTime;
  int steps = 0;
  // With 1/60 s frames and 0.02 s steps, the first frame runs no step and the next five run one
  // each. The sixth has exactly 0.02 s left, which rounding could leave a hair short, hence the
  // tolerance.
  while (clock_.fixedAccumulator + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
    clock_.fixedAccumulator -= step;
    clock_.inFixedStep = true;
    ForEachLiveComponent([](Component& c) {
      if (c.started_) c.FixedUpdate();
    });
    ForEachSystem([&](System& s) { s.FixedStep(static_cast<float>(step)); });
    clock_.inFixedStep = false;
    ++steps;
  }
  // At the cap the backlog is dropped, so physics falls behind game time instead of carrying the
  // debt into the next frame.
  if (steps == kMaxFixedStepsPerFrame) clock_.fixedAccumulator = 0;
  ForEachSystem([&](System& s) { s.AfterFixedSteps(); });
}

template <class F>
void Runtime::ForEachSystem(F&& call) {
  // By index: a hook may make the first instance of another service, which joins the list.
  for (size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
}

template <class F>
void Runtime::ForEachLiveComponent(F&& call) {
  // Components added during the pass join from the next pass on.
  const size_t count = components_.size();
  // Indexing survives the list growing when a callback registers components, but the list must not
  // shrink during a pass, because count is fixed.
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c->dying_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
    call(*c);
  }
}

void Runtime::StartNewComponents() {
  ForEachLiveComponent([](Component& c) {
    if (c.started_) return;
    c.started_ = true;
    c.Start();
  });
}

// ---- lifecycle ----

void Runtime::Register(Component& c) {
  // MakeLive and Awaken can both reach a component; the flag keeps it listed once.
  if (c.registered_) return;
  c.registered_ = true;
  components_.push_back(&c);
}

void Runtime::Awaken(GameObject& object) {
  if (!object.activeInHierarchy() || object.destroyRequested_) return;
  // By index, since Awake and OnEnable may add components to this object; the loop reaches those
  // too.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->destroyRequested_) continue;
    Register(*c);
    if (!c->awoken_) {
      // Set before the call, so a nested Awaken of this object cannot run Awake twice.
      c->awoken_ = true;
      c->Awake();
      if (!object.activeInHierarchy()) return;  // Awake switched the object off again
    }
    if (c->enabled_ && !c->enabledCalled_) {
      // SendDisable clears this flag but not awoken_, so reactivation repeats OnEnable without
      // Awake.
      c->enabledCalled_ = true;
      c->OnEnable();
      if (!object.activeInHierarchy()) return;
    }
  }
}

void Runtime::SendDisable(GameObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
}

void Runtime::MarkDestroyed(GameObject& object) {
  if (object.destroyRequested_) return;
  object.destroyRequested_ = true;
  pendingObjectDestroys_.push_back(&object);
}

void Runtime::MarkDestroyed(Component& component) {
  if (component.destroyRequested_) return;
  component.destroyRequested_ = true;
  pendingComponentDestroys_.push_back(&component);
}

namespace {
void CollectTree(GameObject& o, std::vector<GameObject*>& out) {
  // Parents go first, so their components get OnDisable and OnDestroy before those of their
  // descendants.
  out.push_back(&o);
  for (auto& c : o.children()) CollectTree(*c, out);
}
}  // namespace

void Runtime::FlushDestroys() {
  // Destroy handlers may destroy more; repeat until nothing is pending.
  while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    // Taking the lists lets handlers queue more destroys for the next round without disturbing
    // this one.
    auto objects = std::move(pendingObjectDestroys_);
    auto components = std::move(pendingComponentDestroys_);
    pendingObjectDestroys_.clear();
    pendingComponentDestroys_.clear();

    // Objects whose ancestor is also going are handled with that ancestor.
    std::vector<GameObject*> tops;
    for (GameObject* o : objects) {
      bool underAnother = false;
      // The whole chain is checked: in A/B/C with A and C marked, C is skipped because freeing A
      // frees it.
      for (GameObject* p = o->parent(); p; p = p->parent())
        if (p->destroyRequested_) underAnother = true;
      if (!underAnother) tops.push_back(o);
    }
    std::vector<Component*> dying;
    auto add = [&](Component* c) {
      // A component can be marked itself and also sit on a dying object; it is handled once.
      if (c->dying_) return;
      c->dying_ = true;
      dying.push_back(c);
    };
    std::vector<GameObject*> trees;
    for (GameObject* top : tops) CollectTree(*top, trees);
    for (GameObject* o : trees) {
      // Marks descendants too, so a handler that destroys one of them again queues nothing.
      o->destroyRequested_ = true;
      for (auto& c : o->components_) add(c.get());
    }
    for (Component* c : components) add(c);

    // Handlers run for the whole batch before anything is freed. Refs to a component read empty
    // once its own turn is over, while Refs to the objects hold until the loop ends.
    for (Component* c : dying) {
      c->destroyRequested_ = true;
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      c->life_.end();
    }
    for (GameObject* o : trees) o->life_.end();
    // The frame list holds raw pointers, so it must drop them before their owners free the
    // components.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->dying_; }),
                      components_.end());
    for (Component* c : components) {
      // Components in a dying tree are freed with it; the others are removed from an object that
      // lives on.
      if (std::find(trees.begin(), trees.end(), &c->gameObject()) != trees.end()) continue;
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }),
                 list.end());
    }
    // Releasing a top object frees its whole subtree, since parents own their children.
    for (GameObject* top : tops) top->scene_->Detach(*top).reset();
  }
}

void Runtime::TearDown(Scene& scene) {
  // Marking roots is enough, as the flush collects their descendants.
  for (auto& root : scene.roots_) MarkDestroyed(*root);
  FlushDestroys();
}

void Runtime::MakeLive(Scene& scene) {
  scene.live_ = true;
  // Registers inactive objects too, before any Awake, so the update order follows the hierarchy
  // and not the order of activation.
  scene.Visit([&](GameObject& o) {
    for (auto& c : o.components_) Register(*c);
    return true;
  });
  std::vector<GameObject*> order;
  scene.Visit([&](GameObject& o) {
    order.push_back(&o);
    return true;
  });
  // Awake may change the hierarchy, so the walk uses a snapshot, and a Ref reads empty if its
  // object has gone.
  std::vector<Ref<GameObject>> refs(order.begin(), order.end());
  for (auto& r : refs)
    if (GameObject* o = r.get(); o && o->activeInHierarchy()) Awaken(*o);
  ForEachSystem([&](System& s) { s.OnSceneLive(scene); });
}

// ---- scenes ----

void Runtime::SetActiveScene(std::unique_ptr<Scene> scene) {
  TearDown(*active_);
  active_ = std::move(scene);
  MakeLive(*active_);
}

void Runtime::LoadSceneNow(const std::string& name) {
  const SceneBuilder* builder = registry_.Find(name);
  if (!builder) throw std::invalid_argument("no scene named \"" + name + "\" is registered");
  auto scene = std::make_unique<Scene>(name);
  // The steps run before the current scene is touched, so one that throws leaves it in place.
  for (auto& step : builder->steps) step(*scene);
  SetActiveScene(std::move(scene));
}

void Runtime::RequestSceneChange(const std::string& name) {
  // Checked here so that the error reaches the caller, not the end of the frame.
  if (!registry_.Find(name))
    throw std::invalid_argument("no scene named \"" + name + "\" is registered");
  // The last request in a frame wins.
  pendingScene_ = name;
}

std::shared_ptr<AsyncOperation> Runtime::RequestSceneChangeAsync(const std::string& name) {
  if (!registry_.Find(name))
    throw std::invalid_argument("no scene named \"" + name + "\" is registered");
  asyncLoad_ = std::make_unique<AsyncLoad>();
  asyncLoad_->name = name;
  asyncLoad_->scene = std::make_unique<Scene>(name);
  asyncLoad_->op = std::make_shared<AsyncOperation>();
  return asyncLoad_->op;
}

void Runtime::StepAsyncLoad() {
  if (!asyncLoad_) return;
  const SceneBuilder* builder = registry_.Find(asyncLoad_->name);
  const size_t total = builder->steps.size();
  if (asyncLoad_->nextStep < total) {
    // One step a frame: three steps report progress 0.3, 0.6 and 0.9.
    builder->steps[asyncLoad_->nextStep++](*asyncLoad_->scene);
    asyncLoad_->op->progress =
        0.9f * static_cast<float>(asyncLoad_->nextStep) / static_cast<float>(total);
  } else {
    // A scene without steps comes here, which avoids dividing by zero.
    asyncLoad_->op->progress = 0.9f;
  }
}

void Runtime::ApplySceneChange() {
  if (!pendingScene_.empty()) {
    // Emptied before loading, so a request made by an Awake in the new scene is kept for the next
    // frame.
    std::string name = std::exchange(pendingScene_, {});
    asyncLoad_.reset();
    LoadSceneNow(name);
    return;
  }
  if (!asyncLoad_) return;
  const SceneBuilder* builder = registry_.Find(asyncLoad_->name);
  if (asyncLoad_->nextStep < builder->steps.size()) return;
  auto load = std::move(asyncLoad_);
  SetActiveScene(std::move(load->scene));
  // Reported after the swap, so whoever sees isDone finds the new scene live.
  load->op->progress = 1.0f;
  load->op->isDone = true;
}

// ---- searches ----

void Runtime::VisitAll(const std::function<bool(GameObject&)>& visitor) const {
  bool stopped = false;
  auto wrapped = [&](GameObject& o) {
    if (!visitor(o)) stopped = true;
    return !stopped;
  };
  active_->Visit(wrapped);
  // Visit returns nothing, so the flag carries an early stop over to the second scene.
  if (!stopped) persistent_->Visit(wrapped);
}

namespace {
GameObject* FindUnder(GameObject& root, const std::vector<std::string>& parts, size_t index,
                      bool includeInactive);

GameObject* FindAmong(const std::vector<std::unique_ptr<GameObject>>& objects,
                      const std::vector<std::string>& parts, size_t index, bool includeInactive) {
  for (auto& o : objects) {
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (o->name == parts[index]) {
      if (index + 1 == parts.size()) return o.get();
      if (GameObject* found = FindUnder(*o, parts, index + 1, includeInactive)) return found;
    }
    // Also tries the same part further down, so a path may start at any depth and skip levels:
    // "A/C" finds C in A/B/C.
    if (GameObject* found = FindUnder(*o, parts, index, includeInactive)) return found;
  }
  return nullptr;
}

// Descendants of root (not root itself) matching parts[index..].
GameObject* FindUnder(GameObject& root, const std::vector<std::string>& parts, size_t index,
                      bool includeInactive) {
  return FindAmong(root.children(), parts, index, includeInactive);
}
}  // namespace

GameObject* Runtime::FindByPath(const std::string& path, bool includeInactive) const {
  auto parts = SplitObjectPath(path);
  // FindAmong reads parts[0], so it needs at least one part.
  if (parts.empty()) return nullptr;
  if (GameObject* o = FindAmong(active_->roots(), parts, 0, includeInactive)) return o;
  return FindAmong(persistent_->roots(), parts, 0, includeInactive);
}

std::vector<GameObject*> Runtime::FindWithTag(const std::string& tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  VisitAll([&](GameObject& o) {
    if (o.tag == tag && (includeInactive || o.activeInHierarchy())) out.push_back(&o);
    return true;
  });
  return out;
}

}  // namespace engine
