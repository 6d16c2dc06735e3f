/*
 * Builds a level around a PlayerManager and gives the tests ways to move the player and read back
 * the log and the sounds. BuildPlayer comes first, since it creates the component, fills its
 * fields and sets the pointers the other helpers use; Start then starts the level. StandAt only
 * moves the player and lets time pass, so a zone's effects arrive through physics and not by
 * direct call.
 */
#include "PlayerScene.h"

#include <algorithm>

#include "content/level/Widgets.h"
#include "engine/animation/AnimationClip.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The tool hangs under the camera, where a test can find it by name among the children, and starts
// inactive so that one seen active must have been switched on later.
engine::GameObject& Tool(engine::GameObject& camera, const std::string& name) {
  auto& tool = engine::GameObject::Create(name, &camera);
  tool.SetActive(false);
  return tool;
}

// A one-second clip that stands for a model's motion.
void GiveClip(engine::GameObject& object) {
  auto& clip = object.AddComponent<engine::Animation>();
  clip.clip = engine::AnimationClip::Procedural(
      object.name + "Motion", 1.0f, [](float) { return engine::Pose{}; }, engine::WrapMode::Once,
      engine::PoseMode::Additive);
  clip.playAutomatically = false;
  // With automatic play and the component both off, activating the object does not start the
  // motion. The repair test relies on this for the pipe: enabled() turning true marks the start of
  // its stage.
  clip.setEnabled(false);
}

}  // namespace

void PlayerScene::BuildPlayer(LevelSceneOptions options) {
  Build(options);
  engine::GameObject& camera = *director->PlayerCamera;
  pm = &player->AddComponent<game::PlayerManager>();
  engine::GameObject& panel = *playerPanel.root;
  // The handlers capture this and read pm at the press. Each button starts hidden, so a visible
  // one has been shown by the code under test.
  auto button = [&](const std::string& name, std::function<void()> press) {
    engine::Button& b =
        content::level::MakeButton(panel, name, name, {{0, 0}, {80, 80}}, std::move(press));
    b.gameObject().SetActive(false);
    return &b;
  };
  grabButton = button("GrabButton", [this] { pm->GrabItem(); });
  spannerButton = button("SpannerBtn", [this] { pm->OnSpannerBtn(); });
  whistleButton = button("WhistleBtn", [this] { pm->OnWhistleBlowBtn(); });
  throwButton = button("ThrowStickBtn", [this] { pm->OnThroughStickBtn(); });
  pm->GrabButton = &grabButton->gameObject();
  pm->SpannerBtn = spannerButton;
  pm->WhistleBtn = &whistleButton->gameObject();
  pm->ThrowStickBtn = throwButton;

  pm->BroomFPS = &Tool(camera, "BroomFPS");
  pm->ShowelFPS = &Tool(camera, "ShowelFPS");
  pm->SpannerFPS = &Tool(camera, "SpannerFPS");
  pm->CropsCutterFPS = &Tool(camera, "CropsCutterFPS");
  engine::GameObject& basket = Tool(camera, "BucketFPS");
  // The eggs share one name and are told apart by child index, so nothing may be added to the
  // basket before them.
  for (int i = 1; i <= 3; ++i) engine::GameObject::Create("Egg", &basket).SetActive(false);
  pm->BucketFPS = &basket;
  engine::GameObject& stick = Tool(camera, "StickFPS");
  auto& body = stick.AddComponent<engine::Rigidbody>();
  // Kinematic and free of gravity, the stick stays with the camera until a throw flips both flags.
  body.isKinematic = true;
  body.useGravity = false;
  stick.AddComponent<engine::BoxCollider>().size = {0.1f, 0.1f, 1.0f};
  pm->StickFPS = &stick;

  engine::Scene& scene = rt.activeScene();
  engine::GameObject& spanner = scene.Create("AnimatedSpanner");
  GiveClip(spanner);
  spanner.SetActive(false);
  pm->AnimatedSpanner = &spanner;
  pipeZone = &scene.Create("Pipe");
  pipeZone->tag = "Pipe";
  // The pipe lies along +z and the items along +x, which keeps its zone apart from theirs.
  pipeZone->transform().localPosition = {0.0f, 0.0f, 20.0f};
  auto& zone = pipeZone->AddComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  zone.size = glm::vec3(2.0f);
  GiveClip(*pipeZone);
  pm->Pipe = pipeZone;
  for (int i = 0; i < 2; ++i) {
    sprinklers.push_back(&scene.Create("Sprinkler" + std::to_string(i)));
    sprays.push_back(&scene.Create("Spray" + std::to_string(i)));
    sprinklers.back()->SetActive(false);
    sprays.back()->SetActive(false);
    pm->WaterSprinkler.emplace_back(sprinklers.back());
    pm->WaterParticals.emplace_back(sprays.back());
  }
  endCam = &scene.Create("EndCutCamLvl6");
  pm->EndCutCamLvl6 = &endCam->AddComponent<engine::Camera>();
  endCam->SetActive(false);

  float x = 10.0f;
  for (engine::GameObject* item : items) {
    item->tag = "itemstoGrab";
    item->transform().localPosition = {x, 0.0f, 0.0f};
    auto& reach = item->AddComponent<engine::BoxCollider>();
    reach.isTrigger = true;
    // A zone reaches 0.75 m to each side of its item: the first ends at x = 10.75 and the second
    // begins at 12.25, so neighbours do not overlap unless a test moves them.
    reach.size = glm::vec3(1.5f);
    item->AddComponent<game::GrabThingsScript>();
    x += 3.0f;
  }
}

void PlayerScene::Start() {
  StartLevelByOk();
  rt.RunFrame();
}

void PlayerScene::StandAt(glm::vec3 where) {
  player->transform().setPosition(where);
  // Three frames last 0.05 s, room for two physics steps of 0.02 s.
  RunRealSeconds(3 * kFrame);
}

// Matches a whole line, not a part of one; a test passes an earlier LogNow() as since to leave out
// older lines.
bool PlayerScene::LogHas(const std::string& line, size_t since) const {
  const auto lines = engine::Log::Lines(since).lines;
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> PlayerScene::ToolSounds() const {
  std::vector<std::string> clips = EffectsPlayed();
  // The remaining clips keep their order and repeats, so a test can compare the full list.
  std::erase_if(clips, [](const std::string& clip) {
    return clip == "typewritterEfect" || clip == "GenericButtonClip";
  });
  return clips;
}
