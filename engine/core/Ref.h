#pragma once
#include <memory>

namespace engine {

// Every object and component owns a life token; a Ref watches it, so a reference to something that
// was destroyed reads as empty instead of dangling.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : Lifetime() {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  std::weak_ptr<char> watch() const { return token_; }
  void end() { token_.reset(); }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target)
      : target_(target), life_(target ? target->lifetime().watch() : std::weak_ptr<char>{}) {}
  template <class U>
  Ref(const Ref<U>& other) : target_(other.get()), life_(other.watch()) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Ref(); }
  std::weak_ptr<char> watch() const { return life_; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
