/*
 * Drives coroutines and timed calls from one Step per frame, routines first and calls after them.
 * Start runs a routine up to its first wait, and Advance later resumes the innermost routine of
 * its chain whenever Ready allows. While stepping_ is set, new work goes to side lists and stops
 * only set flags, so the lists being walked keep their shape and no running coroutine is
 * destroyed. MergeStartedDuringStep then moves the surviving work into the main lists.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr double kEpsilon =
    1e-9;  // frame times summed in floating point must still reach a wait's end

Routine::Handle Leaf(Routine::Handle h) {
  while (h.promise().child) h = h.promise().child;
  return h;
}
}  // namespace

Scheduler::~Scheduler() {
  Clear();
}

void Scheduler::DestroyChain(Routine::Handle root) {
  // Children are owned by their callers' frames only logically; destroy innermost first.
  std::vector<Routine::Handle> chain;
  // The handles are gathered first because a destroyed frame's promise can no longer be read to
  // find its child.
  for (auto h = root; h; h = h.promise().child) chain.push_back(h);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

void Scheduler::Clear() {
  for (auto& t : routines_) DestroyChain(t->root);
  for (auto& t : startedDuringStep_) DestroyChain(t->root);
  routines_.clear();
  startedDuringStep_.clear();
  invokes_.clear();
  invokedDuringStep_.clear();
}

bool Scheduler::Ready(const Wait& wait) const {
  switch (wait.kind) {
    case Wait::Kind::Now:
    case Wait::Kind::NextFrame:
      return true;
    case Wait::Kind::GameTime:
      return clock_.gameTime + kEpsilon >= wait.until;
    case Wait::Kind::RealTime:
      return clock_.realTime + kEpsilon >= wait.until;
    case Wait::Kind::Until:
      // An empty condition counts as met, so the routine goes on instead of calling an empty
      // function.
      return !wait.condition || wait.condition();
    case Wait::Kind::Child:
      // A caller never becomes ready by itself; Advance replaces this wait when the child
      // finishes.
      return false;
  }
  return false;
}

bool Scheduler::Advance(Task& task) {
  Routine::Handle leaf = Leaf(task.root);
  while (Ready(leaf.promise().wait)) {
    leaf.resume();
    // Tested before anything else because the resumed code may have stopped its own task or
    // destroyed its owner. The caller of Advance then destroys the whole chain.
    if (task.stopped || task.owner.expired()) return false;
    if (leaf.done()) {
      if (leaf == task.root) return false;
      // A finished child hands control back within the same frame: unlinking it makes the parent
      // the leaf again, and the new wait replaces Child, which would block the parent forever.
      Routine::Handle parent = leaf.promise().parent;
      parent.promise().child = {};
      parent.promise().wait = Wait{};
      leaf.destroy();
      leaf = parent;
      continue;
    }
    if (leaf.promise().wait.kind == Wait::Kind::Child) {
      // The routine has just called another one, so the loop goes down to the new innermost
      // routine and tries it at once.
      leaf = Leaf(leaf);
      continue;
    }
    return true;  // waiting for a later frame
  }
  return true;
}

void Scheduler::Start(Routine routine, std::weak_ptr<char> owner, const void* ownerKey) {
  if (!routine.valid()) return;
  auto task = std::make_unique<Task>(Task{routine.release(), std::move(owner), ownerKey});
  // Runs at once up to its first wait, as a call would.
  bool wasStepping = stepping_;
  // Marks the first run as stepping, so that anything the routine starts or schedules goes to the
  // side lists. The old value is restored because Start may itself be called from inside Step.
  stepping_ = true;
  bool alive = Advance(*task);
  stepping_ = wasStepping;
  if (!alive) {
    DestroyChain(task->root);
    return;
  }
  // A routine whose first wait is "next frame" must not run again in this frame's step.
  if (task->root && Leaf(task->root).promise().wait.kind == Wait::Kind::Now)
    Leaf(task->root).promise().wait.kind = Wait::Kind::NextFrame;
  if (wasStepping) {
    startedDuringStep_.push_back(std::move(task));
    return;
  }
  routines_.push_back(std::move(task));
  MergeStartedDuringStep();
}

void Scheduler::MergeStartedDuringStep() {
  for (auto& t : startedDuringStep_)
    if (t->stopped)
      DestroyChain(t->root);
    else
      routines_.push_back(std::move(t));
  startedDuringStep_.clear();
  for (auto& c : invokedDuringStep_)
    if (!c.cancelled) invokes_.push_back(std::move(c));
  invokedDuringStep_.clear();
}

void Scheduler::StopAll(const void* ownerKey) {
  for (auto* list : {&routines_, &startedDuringStep_})
    for (auto& t : *list)
      if (t->ownerKey == ownerKey) t->stopped = true;
  // During a step the flag is enough: Step or the merge destroys the chain later, when none of its
  // routines can be running.
  if (!stepping_) {
    auto dead = [](const std::unique_ptr<Task>& t) {
      if (!t->stopped) return false;
      DestroyChain(t->root);
      return true;
    };
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), dead), routines_.end());
  }
}

void Scheduler::Invoke(std::function<void()> fn, double delay, double period,
                       std::weak_ptr<char> owner, const void* ownerKey) {
  // A negative delay counts as zero. A call made during a step joins the list afterwards, so even
  // with no delay it waits for the next Step.
  Call call{std::move(fn), clock_.gameTime + std::max(0.0, delay), period, std::move(owner),
            ownerKey};
  (stepping_ ? invokedDuringStep_ : invokes_).push_back(std::move(call));
}

void Scheduler::CancelInvokes(const void* ownerKey) {
  for (auto* list : {&invokes_, &invokedDuringStep_})
    for (auto& c : *list)
      if (c.ownerKey == ownerKey) c.cancelled = true;
}

void Scheduler::Step() {
  stepping_ = true;
  for (size_t i = 0; i < routines_.size(); ++i) {
    Task& task = *routines_[i];
    if (task.stopped || task.owner.expired() || !Advance(task)) {
      DestroyChain(task.root);
      // The null root marks the entry for the erase below, which waits until the loop ends so that
      // indices stay valid.
      task.root = {};
      task.stopped = true;
    }
  }
  routines_.erase(
      std::remove_if(routines_.begin(), routines_.end(), [](auto& t) { return !t->root; }),
      routines_.end());

  for (size_t i = 0; i < invokes_.size(); ++i) {
    Call& call = invokes_[i];
    if (call.cancelled || call.owner.expired()) {
      call.cancelled = true;
      continue;
    }
    if (clock_.gameTime + kEpsilon < call.due) continue;
    auto fn = call.fn;  // the call may schedule more and grow the list
    // The next time is counted from the due time, not from now, so the rhythm doesn't drift. With
    // due 1.0, period 0.5 and game time 2.2, this step runs the call once and sets due to 1.5;
    // later steps catch up one run each.
    if (call.period > 0)
      invokes_[i].due += invokes_[i].period;
    else
      invokes_[i].cancelled = true;
    fn();
  }
  invokes_.erase(
      std::remove_if(invokes_.begin(), invokes_.end(), [](auto& c) { return c.cancelled; }),
      invokes_.end());
  stepping_ = false;
  MergeStartedDuringStep();
}

}  // namespace engine
