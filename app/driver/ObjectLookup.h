#pragma once
#include <string>
#include <vector>

namespace engine {
class Runtime;
class GameObject;
}  // namespace engine

namespace app {

// Every object of the live scenes (the current one, then the objects that live across scenes)
// that a driver `name` names, in hierarchy order, each once. A name is an object's name or a path
// of names separated by '/', each a descendant, at any depth, of the one before.
std::vector<engine::GameObject*> FindAllByName(const engine::Runtime& runtime,
                                               const std::string& name);

// The object the name names, or nullptr when none does. A match that lies inside another match is
// left out (the name means the outer object; "Spanner/Spanner" reaches a part named like its
// owner). Throws DriverError when it still names several, listing their full paths, so that a
// test never acts on the wrong one.
engine::GameObject* FindOneByName(const engine::Runtime& runtime, const std::string& name);

// The names from the top of the hierarchy down to the object, joined by '/'.
std::string FullPath(const engine::GameObject& object);

}  // namespace app
