#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for before the scheduler resumes it.
struct Wait {
  enum class Kind { Now, NextFrame, GameTime, RealTime, Until, Child } kind = Kind::Now;
  double until = 0;                 // clock value at which the wait ends
  std::function<bool()> condition;  // Kind::Until
};

// A resumable routine: a C++20 coroutine stepped once per frame by the runtime.
//   Routine Blink() { while (true) { co_await WaitForSeconds(0.5f); ... } }
// A routine may co_await another Routine; the caller resumes when the callee ends.
class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::coroutine_handle<promise_type> child;   // routine this one is waiting on
    std::coroutine_handle<promise_type> parent;  // routine waiting on this one
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  Handle release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // co_await a nested routine.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle caller) noexcept {
    caller.promise().child = handle_;
    caller.promise().wait.kind = Wait::Kind::Child;
    handle_.promise().parent = caller;
    handle_.promise().wait = Wait{};  // a nested routine starts at once
    handle_ = {};                     // the caller's frame now owns the child
  }
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

namespace detail {
double GameClockNow();
double RealClockNow();
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Ends at the first frame at which game time has advanced by `seconds` (scaled by the time scale).
inline detail::WaitAwaiter WaitForSeconds(double seconds) {
  return {Wait{Wait::Kind::GameTime, detail::GameClockNow() + seconds, {}}};
}
// Ends after `seconds` of real time, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {Wait{Wait::Kind::RealTime, detail::RealClockNow() + seconds, {}}};
}
inline detail::WaitAwaiter NextFrame() {
  return {Wait{Wait::Kind::NextFrame, 0, {}}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {Wait{Wait::Kind::Until, 0, std::move(condition)}};
}

}  // namespace engine
