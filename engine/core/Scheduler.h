#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

struct Clock;

// Runs routines and scheduled calls. Each belongs to an owner (a component's life token) and ends
// with it; routines and calls run whether or not the owner's object is active.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();

  void Start(Routine routine, std::weak_ptr<char> owner, const void* ownerKey);
  void StopAll(const void* ownerKey);
  void Invoke(std::function<void()> fn, double delay, double period, std::weak_ptr<char> owner,
              const void* ownerKey);
  void CancelInvokes(const void* ownerKey);

  // Resumes every routine whose wait is over and runs every call that is due.
  void Step();
  void Clear();

  size_t routineCount() const { return routines_.size(); }
  size_t invokeCount() const { return invokes_.size(); }

 private:
  struct Task {
    Routine::Handle root;
    std::weak_ptr<char> owner;
    const void* ownerKey;
    bool stopped = false;
  };
  struct Call {
    std::function<void()> fn;
    double due;
    double period;  // <= 0: once
    std::weak_ptr<char> owner;
    const void* ownerKey;
    bool cancelled = false;
  };

  bool Ready(const Wait& wait) const;
  // Resumes the innermost routine of the task while it can go on; false when the task has ended.
  bool Advance(Task& task);
  static void DestroyChain(Routine::Handle root);
  void MergeStartedDuringStep();

  const Clock& clock_;
  std::vector<std::unique_ptr<Task>> routines_;
  std::vector<std::unique_ptr<Task>> startedDuringStep_;
  std::vector<Call> invokes_;
  std::vector<Call> invokedDuringStep_;
  bool stepping_ = false;
};

}  // namespace engine
