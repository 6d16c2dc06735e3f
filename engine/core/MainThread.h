#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed in from other threads; the runtime runs it at the start of the next frame.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  void RunPending();
  bool empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

class MainThread {
 public:
  // Safe from any thread; does nothing when no runtime exists.
  static void Post(std::function<void()> work);
};

}  // namespace engine
