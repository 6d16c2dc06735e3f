#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace content::gameplay {

// Stands in the hint panel's picture place until the hint is bought, so the open panel is not an
// empty box; it goes for good once the picture shows (the picture is never hidden again).
class HintTeaser : public engine::Component {
  ENGINE_COMPONENT(HintTeaser)
 public:
  engine::Ref<engine::GameObject> picture;

  void OnEnable() override { Follow(); }
  void Update() override { Follow(); }

 private:
  void Follow() {
    if (engine::GameObject* shown = picture.get(); shown && shown->activeSelf())
      gameObject().SetActive(false);
  }
};

}  // namespace content::gameplay
