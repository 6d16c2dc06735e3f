#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

namespace game {

// The player: notices the level's pickable items within reach, shows the grab button, takes the
// item and equips the level's tool, and runs the tools with buttons of their own: the spanner that
// mends the pipe, the whistle that calls the cow home and the stick thrown at the wolf. On the
// levels whose entry says so, the last item taken wins the level.
class PlayerManager : public engine::Component {
  ENGINE_COMPONENT(PlayerManager)

 public:
  static inline engine::Ref<PlayerManager> instance;  // the first one made

  int32_t itemToSteal = 0;  // the level's items not yet taken
  bool grabItem = false;    // an item is in reach and the grab button shows
  engine::Ref<engine::GameObject> GrabObj;
  engine::Ref<engine::GameObject> GrabButton;
  engine::Ref<engine::GameObject> WhistleBtn;
  // The tools held in view, inactive until equipped.
  engine::Ref<engine::GameObject> BroomFPS, ShowelFPS, StickFPS, SpannerFPS, BucketFPS,
      CropsCutterFPS;
  engine::Ref<engine::GameObject> AnimatedSpanner;  // its clip turns the pipe's nut
  engine::Ref<engine::GameObject> AiCow;            // carries the cow's EnemyScript
  engine::Ref<engine::Button> SpannerBtn;
  engine::Ref<engine::Button> ThrowStickBtn;

 private:
  bool SpannerPicked = false;

 public:
  bool BucketPicked = false;             // the milking zone asks for it
  engine::Ref<engine::GameObject> Pipe;  // its clip plays the repair

 private:
  int32_t BucketCkeck = 0;  // grabs made with the egg basket

 public:
  std::vector<engine::Ref<engine::GameObject>> WaterSprinkler;
  std::vector<engine::Ref<engine::GameObject>> WaterParticals;  // paired with WaterSprinkler
  engine::Ref<engine::Camera> EndCutCamLvl6;

  void GrabItem();
  void OnSpannerBtn();
  void PipeAnimation();
  void PipeMovement();
  void OnWhistleBlowBtn();
  void OnThroughStickBtn();
  // 1.5 s of real time, then the win panel.
  engine::Routine Wait();
  // 2 s of real time, then the win panel.
  engine::Routine WaitForWater();

  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  bool spannerPicked() const { return SpannerPicked; }
  int32_t bucketCheck() const { return BucketCkeck; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void EquipForLevel();
  // Sets the state of the cow's EnemyScript on AiCow to PatrolToHme.
  void CallTheCowHome();
};

}  // namespace game
