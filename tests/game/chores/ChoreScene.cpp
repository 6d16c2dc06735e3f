/*
 * Builds the objects that chore tests walk into, move and press. Zones and things go into the
 * scene that is live at the time of the call. Buttons hang on the player's panel, so its root must
 * exist before HiddenButton is called.
 */
#include "ChoreScene.h"

#include "content/level/Widgets.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;
}  // namespace

engine::GameObject& ChoreScene::Zone(const std::string& name, glm::vec3 at, glm::vec3 size,
                                     bool enabled) {
  engine::GameObject& zone = rt.activeScene().Create(name);
  zone.transform().localPosition = at;
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  box.setEnabled(enabled);
  return zone;
}

engine::GameObject& ChoreScene::Thing(const std::string& name, const std::string& tag, glm::vec3 at,
                                      bool withChild) {
  engine::GameObject& thing = rt.activeScene().Create(name);
  thing.tag = tag;
  thing.transform().localPosition = at;
  thing.AddComponent<engine::BoxCollider>().size = glm::vec3(0.5f);
  if (withChild) engine::GameObject::Create("Inside", &thing).SetActive(false);
  return thing;
}

engine::Button& ChoreScene::HiddenButton(const std::string& name, std::function<void()> press) {
  engine::Button& button = content::level::MakeButton(*playerPanel.root, name, name,
                                                      {{0, 0}, {80, 80}}, std::move(press));
  button.gameObject().SetActive(false);
  return button;
}

void ChoreScene::MoveTo(engine::GameObject& object, glm::vec3 at) {
  object.transform().setPosition(at);
  // Three frames are 0.05 s, which gives the zones time to notice what entered or left before the
  // test looks.
  RunRealSeconds(3 * kFrame);
}

bool ChoreScene::BoxOn(engine::GameObject& object) const {
  auto* box = object.GetComponent<engine::BoxCollider>();
  // False covers a missing box as well as a disabled one.
  return box && box->enabled();
}
