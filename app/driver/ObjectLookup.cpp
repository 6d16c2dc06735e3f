#include "app/driver/ObjectLookup.h"

#include <algorithm>

#include "app/driver/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Runtime.h"

namespace app {
namespace {

constexpr size_t kPathsListed = 8;  // enough to tell the objects apart, short enough to read

// Whether the object's own name is the last part and its ancestors hold the earlier parts, in
// order (each a descendant of the one before).
bool Matches(const engine::GameObject& object, const std::vector<std::string>& parts) {
  if (object.name != parts.back()) return false;
  size_t next = parts.size() - 1;  // parts still to find among the ancestors, from the end
  for (const engine::GameObject* up = object.parent(); up && next > 0; up = up->parent())
    if (up->name == parts[next - 1]) --next;
  return next == 0;
}

// A match inside another match is a part that carries its owner's name (a model under the thing):
// the name means the owner, and the path "Owner/Owner" reaches the part.
std::vector<engine::GameObject*> Outermost(std::vector<engine::GameObject*> found) {
  auto inside = [&](const engine::GameObject* o) {
    for (const engine::GameObject* up = o->parent(); up; up = up->parent())
      if (std::find(found.begin(), found.end(), up) != found.end()) return true;
    return false;
  };
  std::vector<engine::GameObject*> outer;
  for (engine::GameObject* o : found)
    if (!inside(o)) outer.push_back(o);
  return outer;
}

}  // namespace

std::vector<engine::GameObject*> FindAllByName(const engine::Runtime& runtime,
                                               const std::string& name) {
  const std::vector<std::string> parts = engine::SplitObjectPath(name);
  std::vector<engine::GameObject*> found;
  if (parts.empty()) return found;
  runtime.VisitAll([&](engine::GameObject& object) {
    if (Matches(object, parts)) found.push_back(&object);
    return true;
  });
  return found;
}

engine::GameObject* FindOneByName(const engine::Runtime& runtime, const std::string& name) {
  std::vector<engine::GameObject*> found = Outermost(FindAllByName(runtime, name));
  if (found.empty()) return nullptr;
  if (found.size() == 1) return found.front();
  std::string paths;
  for (size_t i = 0; i < std::min(found.size(), kPathsListed); ++i)
    paths += (i ? ", " : "") + FullPath(*found[i]);
  if (found.size() > kPathsListed) paths += ", ...";
  throw DriverError("\"" + name + "\" names " + std::to_string(found.size()) +
                    " objects: " + paths + "; give a path that names one");
}

std::string FullPath(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::GameObject* up = object.parent(); up; up = up->parent())
    path = up->name + "/" + path;
  return path;
}

}  // namespace app
