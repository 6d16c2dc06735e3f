/*
 * Collects jobs from other threads under a mutex and runs them in posting order when the queue is
 * drained.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Runtime.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets jobs run unlocked, so one may post again; that work waits for the next drain.
    work.swap(pending_);
  }
  for (auto& w : work) w();
}

bool MainThreadQueue::empty() const {
  std::lock_guard lock(mutex_);
  return pending_.empty();
}

void MainThread::Post(std::function<void()> work) {
  if (Runtime* rt = Runtime::currentOrNull()) rt->mainThread().Post(std::move(work));
}

}  // namespace engine
