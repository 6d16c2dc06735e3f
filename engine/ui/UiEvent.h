#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners of a widget event (a click, a changed value), called in the order added. Listeners
// added or removed while the event runs take effect from its next run.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners_;
    for (const Entry& e : snapshot) e.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
