/*
 * Runs queued events on one worker thread, with a single condition variable signalling new work,
 * idleness and shutdown.
 */
#include "platform/ads/EventThread.h"

namespace platform::ads {

EventThread::EventThread() : thread_([this] { Loop(); }) {}

EventThread::~EventThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void EventThread::Deliver(std::function<void()> event) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(event));
  }
  wake_.notify_all();
}

// Must not be called from an event: `running_` stays true until that event returns, so it would
// wait for itself.
void EventThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return stopping_ || (queue_.empty() && !running_); });
}

void EventThread::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::function<void()> event = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    // Unlocked while the event runs, so the event can itself call Deliver.
    lock.unlock();
    event();
    lock.lock();
    running_ = false;
    wake_.notify_all();
  }
}

}  // namespace platform::ads
