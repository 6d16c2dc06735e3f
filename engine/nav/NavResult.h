#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct NavError {
  std::string message;
};

// A navigation answer or the reason there is none. Reading the value of a failed result throws
// with that reason, so a caller that skips the check still hears why.
template <class T>
class NavResult {
 public:
  NavResult(T value) : state_(std::move(value)) {}
  NavResult(NavError error) : state_(std::move(error)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }

  const T& value() const& {
    if (!ok()) throw std::runtime_error(error());
    return std::get<T>(state_);
  }
  T&& value() && {
    if (!ok()) throw std::runtime_error(error());
    return std::get<T>(std::move(state_));
  }
  const T& operator*() const& { return value(); }
  const T* operator->() const { return &value(); }

  // Empty for a successful result.
  const std::string& error() const {
    static const std::string kNone;
    return ok() ? kNone : std::get<NavError>(state_).message;
  }

 private:
  std::variant<T, NavError> state_;
};

}  // namespace engine
