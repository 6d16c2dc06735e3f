/*
 * Opens a library with dlopen on construction and looks up its functions with dlsym, turning a
 * failure of either into an exception.
 */
#include "engine/services/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* fileName)
    : fileName_(fileName), handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
  if (!handle_) {
    // dlerror clears the message as it returns it, so it is called once.
    const char* reason = dlerror();
    throw std::runtime_error("cannot load " + fileName_ +
                             (reason ? std::string(": ") + reason : ""));
  }
}

void* SharedLibrary::Find(const char* name) const {
  void* function = dlsym(handle_, name);
  if (!function) throw std::runtime_error(fileName_ + " has no " + name);
  return function;
}

}  // namespace engine
