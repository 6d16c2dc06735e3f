/*
 * Answers driver questions about game objects as JSON, and moves one on request. Each handler
 * keeps a pointer to the driver, so the driver must stay in place while its commands can run.
 * Single objects are looked up by name or path, while "find" walks the hierarchy with a test
 * picked from the request. Bad requests leave through DriverError, before anything in the scene
 * has changed.
 */
#include "app/driver/Driver.h"
#include "app/driver/ObjectLookup.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"

namespace app {
namespace {
Json Vec(const glm::vec3& v) {
  return Json::array({v.x, v.y, v.z});
}

// Far beyond any scene, near enough that float positions and physics still work.
constexpr double kMaxCoordinate = 100000;

glm::vec3 VecField(const Json& request, const char* name) {
  const Json& v = Driver::Field(request, name);
  // The size test comes before the indexing, so [1, 2] is refused without v[2] being read.
  if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
    throw DriverError(std::string("field \"") + name + "\" must be [x, y, z]");
  const std::string what = std::string("each coordinate of \"") + name + "\"";
  return {static_cast<float>(Driver::BoundedNumber(v[0], what, kMaxCoordinate)),
          static_cast<float>(Driver::BoundedNumber(v[1], what, kMaxCoordinate)),
          static_cast<float>(Driver::BoundedNumber(v[2], what, kMaxCoordinate))};
}

std::string LayerName(int layer) {
  // A layer without a name is reported by its number, so an unnamed layer 9 reads "9".
  std::string name = engine::LayerMask::LayerToName(layer);
  return name.empty() ? std::to_string(layer) : name;
}

// "active" is the object's own switch and "visible" also depends on its ancestors: a switched-on
// object under a switched-off parent gives true and false. Children are the direct ones, by name
// only.
Json Describe(engine::GameObject& o) {
  Json children = Json::array();
  for (auto& c : o.children()) children.push_back(c->name);
  Json components = Json::array();
  for (auto& c : o.components())
    if (!c->destroyed()) components.push_back(c->typeName());
  const engine::Transform& t = o.transform();
  return {{"exists", true},
          {"active", o.activeSelf()},
          {"visible", o.activeInHierarchy()},
          {"position", Vec(t.position())},
          {"euler", Vec(t.eulerAngles())},
          {"scale", Vec(t.localScale)},
          {"tag", o.tag},
          {"layer", LayerName(o.layer)},
          {"children", children},
          {"components", components}};
}
}  // namespace

void RegisterObjectCommands(Driver& driver) {
  Driver* d = &driver;
  driver.Register("object", [d](const Json& r) {
    std::string path = Driver::StringField(r, "name");
    engine::GameObject* o = FindOneByName(d->runtime(), path);
    // A missing object is a normal answer here, but a name that fits several still throws from
    // FindOneByName.
    return o ? Describe(*o) : Json{{"exists", false}};
  });
  driver.Register("find", [d](const Json& r) {
    // When a request holds both keys, "tag" wins and "component" is not read.
    std::function<bool(engine::GameObject&)> match;
    if (r.contains("tag")) {
      std::string tag = Driver::StringField(r, "tag");
      match = [tag](engine::GameObject& o) { return o.tag == tag; };
    } else if (r.contains("component")) {
      std::string type = Driver::StringField(r, "component");
      match = [type](engine::GameObject& o) {
        for (auto& c : o.components())
          if (!c->destroyed() && type == c->typeName()) return true;
        return false;
      };
    } else {
      throw DriverError("\"find\" needs \"tag\" or \"component\"");
    }
    Json names = Json::array(), visible = Json::array();
    d->runtime().VisitAll([&](engine::GameObject& o) {
      if (!o.destroyed() && match(o)) {
        // Both arrays grow together, so the same index in each refers to the same object.
        names.push_back(o.name);
        visible.push_back(o.activeInHierarchy());
      }
      return true;
    });
    return Json{{"names", names}, {"visible", visible}};
  });
  driver.Register("teleport", [d](const Json& r) {
    engine::GameObject& o = d->ObjectField(r, "name");
    glm::vec3 target;
    if (r.contains("to"))
      target = d->ObjectField(r, "to").transform().position();
    else if (r.contains("position"))
      target = VecField(r, "position");
    else
      throw DriverError("\"teleport\" needs \"to\" or \"position\"");
    // The target is fully resolved by now, so a failed lookup leaves the object where it was.
    o.transform().setPosition(target);
    return Json{{"position", Vec(o.transform().position())}};
  });
}

}  // namespace app
