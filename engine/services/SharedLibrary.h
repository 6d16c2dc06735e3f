#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A shared library opened while the game runs rather than linked: what only some runs need (the
// sound device's mixer, the network's HTTP library) then costs nothing before main, and its
// dependencies stay out of the symbol search of every library loaded later. Never closed: the
// functions taken from it stay valid until the process ends.
class SharedLibrary {
 public:
  // Throws std::runtime_error with the loader's reason when the library cannot be opened.
  explicit SharedLibrary(const char* fileName);

  // Throws std::runtime_error when the library has no such function.
  template <class Function>
  Function Get(const char* name) const {
    return reinterpret_cast<Function>(Find(name));
  }
  template <class Function>
  void Get(const char* name, Function& out) const {
    out = Get<Function>(name);
  }

 private:
  void* Find(const char* name) const;

  std::string fileName_;
  void* handle_ = nullptr;
};

}  // namespace engine
