#pragma once
#include <memory>

namespace engine {
class Runtime;
}

namespace game {

// Marks one run of the engine. Static state that the design keeps per type (a singleton's
// "already destroyed" flag, the audio manager's switches) belongs to the run that set it: a new
// runtime starts it afresh, as a new launch of the game would.
class RunScope {
 public:
  explicit RunScope(engine::Runtime&) : token_(std::make_shared<char>(0)) {}
  std::weak_ptr<const char> token() const { return token_; }

  static std::weak_ptr<const char> Current();

 private:
  std::shared_ptr<const char> token_;
};

// A static value that starts again at its initial value in every run.
template <class T>
class RunLocal {
 public:
  explicit RunLocal(T initial) : initial_(std::move(initial)), value_(initial_) {}

  T& get() {
    std::weak_ptr<const char> now = RunScope::Current();
    const bool sameRun = !run_.owner_before(now) && !now.owner_before(run_);
    if (!sameRun) {
      value_ = initial_;
      run_ = now;
    }
    return value_;
  }
  operator T() { return get(); }
  RunLocal& operator=(T value) {
    get() = std::move(value);
    return *this;
  }

 private:
  T initial_;
  T value_;
  std::weak_ptr<const char> run_;
};

}  // namespace game
