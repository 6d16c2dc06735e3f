/*
 * Builds a small level by hand, with the real director, marker, timer and interface components but
 * plain boxes and tiny clips for content, and gives tests the means to run it. Build first makes
 * the lasting objects, then the world, then the interface, because each step uses pointers the
 * earlier ones stored. The scene goes live only when all of it is wired. After that, tests click
 * buttons through the interface system, run frames until a panel opens, and read the switch log
 * and the audio events.
 */
#include "LevelScene.h"

#include "LevelFacts.h"

#include "content/level/Widgets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/services/Log.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameDataAsset.h"

using content::level::Box;
using content::level::ButtonChild;
using content::level::Decoration;
using content::level::GrownButtonChild;
using content::level::ImageChild;
using content::level::MakePanel;
using content::level::TextChild;

namespace {

// The 80 samples last 10 ms at 8000 a second, and the name is what identifies the clip.
engine::AudioClipPtr TinyClip(std::string_view name) {
  return std::make_shared<engine::AudioClip>(std::string(name), 8000, 1,
                                             std::vector<int16_t>(80, 1000));
}

// The handlers given here capture the fixture and read its pointers at the click, so the fixture
// must outlive the buttons.
template <class F>
void Bind(engine::Button& button, F handler) {
  button.onClick.AddListener(handler);
}

}  // namespace

// The saves log the whole record; the test output stays readable without it.
void LevelScene::SetUp() {
  engine::Log::SetEchoToStderr(false);
}

// The echo is a setting of the whole process, so it has to be put back for the tests that follow.
void LevelScene::TearDown() {
  engine::Log::SetEchoToStderr(true);
}

void LevelScene::Build(LevelSceneOptions options) {
  options_ = options;
  // The record is fetched first because the build steps copy this pointer into the components.
  record = rt.service<game::GameDataAsset>().record();
  // These empty scenes give a load by either name something to find, so leaving the level ends in
  // a scene with no objects.
  rt.scenes().Register("GamePlay", [](engine::Scene&) {});
  rt.scenes().Register("MainMenu", [](engine::Scene&) {});

  auto scene = std::make_unique<engine::Scene>("GamePlay");
  BuildPersistent(*scene);
  BuildWorld(*scene);
  BuildInterface(*scene);
  rt.SetActiveScene(std::move(scene));
  switches->clear();  // what going live switched on is not the director's doing
}

void LevelScene::BuildPersistent(engine::Scene& scene) {
  manager = &scene.Create("GameManager").AddComponent<game::GameManager>();
  // The chosen level must be in place before the scene goes live, as the rest of the scene is
  // built for that number.
  manager->levelSelected = options_.level;
  manager->GData = record;

  auto& profile = scene.Create("PlayFabManager").AddComponent<game::PlayFabManager>();
  profile.Gdata = record;

  // Each listed field gets a clip that bears the field's own name, so a played sound can be traced
  // back to its field.
  auto& clips = scene.Create("AudioClipsSource").AddComponent<game::AudioClipsSource>();
  for (const auto& field : game::AudioClipsSource::ClipFields())
    clips.*field.member = TinyClip(field.name);
}

// All recorders write to the one shared log, which keeps the switches of different objects in a
// single order. Returning the object lets the call wrap its creation.
engine::GameObject& LevelScene::Recorded(engine::GameObject& object) {
  object.AddComponent<SwitchRecorder>().log = switches;
  return object;
}

void LevelScene::BuildWorld(engine::Scene& scene) {
  player = &Recorded(scene.Create("Player"));
  player->tag = "Player";
  player->AddComponent<engine::BoxCollider>().size = glm::vec3(0.8f, 1.8f, 0.8f);
  // The player, its camera and its canvas start switched off, so that switching them on during the
  // level shows in the log.
  player->SetActive(false);
  auto& playerCamera = Recorded(scene.Create("PlayerCamera"));
  playerCamera.SetActive(false);
  auto& playerCanvas = Recorded(scene.Create("PlayerCanvas"));
  playerCanvas.SetActive(false);

  spawn = &scene.Create("Spawn");
  // The place and the turn both differ from the defaults, so a player left at the origin cannot
  // pass for one put at the spawn.
  spawn->transform().localPosition = {4.0f, 0.0f, -3.0f};
  spawn->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
  markerPoint = &scene.Create("MarkerPoint");
  markerPoint->transform().localPosition = {30.0f, 0.0f, 5.0f};
  markerPoint->transform().setEulerAngles({0.0f, 45.0f, 0.0f});
  // A scale other than 1, uneven across the axes, shows whether the scale is taken over along with
  // the position and the turn.
  markerPoint->transform().localScale = {2.0f, 3.0f, 2.0f};

  auto& markerObject = Recorded(scene.Create("Marker"));
  markerObject.AddComponent<engine::BoxCollider>().isTrigger = true;
  marker = &markerObject.AddComponent<game::MarkerScript>();
  markerObject.SetActive(false);
  son = &scene.Create("Son").AddComponent<engine::Animator>();
  daughter = &scene.Create("Daughter").AddComponent<engine::Animator>();
  // The marker gets both animators here, while the scene is not yet live.
  marker->Son = son;
  marker->Daughter = daughter;

  auto& timerObject = Recorded(scene.Create("Timer"));
  timer = &timerObject.AddComponent<game::TimerScript>();
  timerObject.SetActive(false);

  mama = &Recorded(scene.Create("Mama"));
  auto& mamaAnim = mama->AddComponent<engine::Animator>();

  auto& directorObject = scene.Create("GamePlayHandler");
  director = &directorObject.AddComponent<game::GamePlayHandler>();
  director->Gdata = record;
  director->Player = player;
  director->PlayerCamera = &playerCamera;
  director->PlayerCanvas = &playerCanvas;
  director->Timer = &timerObject;
  director->Marker = &markerObject;
  // None of the opening shots in the facts table lasts 2 s, so the timing shows which of the two
  // lengths was used.
  director->StartCutCamLength = 2.0f;
  director->Mama = mama;
  director->MamaAnim = &mamaAnim;

  // Each level gets a camera and an entry in the same pass, so that the level number is the index
  // into both of the director's lists.
  for (int level = 0; level < level_facts::kLevels; ++level) {
    auto& cam = Recorded(scene.Create("CutCam" + std::to_string(level)));
    cam.SetActive(false);
    cutCams.push_back(&cam);
    director->CutCams.push_back(&cam);

    game::LevelSetting entry;
    entry.LevelTime = options_.levelTime;
    entry.Objective = "Mission " + std::to_string(level);
    entry.PlayerPos = spawn;
    // Fill overwrites only the six fields of the facts table; the time, the objective and the
    // positions come from this loop.
    level_facts::Fill(entry, level);
    // Without this option the entry keeps its default MarkerPos, which gives tests a level with no
    // marker point.
    if (options_.markerPoint) entry.MarkerPos = markerPoint;
    // Only the chosen level gets items. With three asked for, they are Egg1 to Egg3, and items[0]
    // is Egg1.
    if (level == options_.level)
      for (int i = 1; i <= options_.items; ++i) {
        auto& item = Recorded(scene.Create("Egg" + std::to_string(i)));
        item.SetActive(false);
        items.push_back(&item);
        // Both lists hold the same objects in the same order, so a test can follow the director's
        // items by index.
        entry.PickAble.push_back(&item);
      }
    director->GameLevel.push_back(std::move(entry));
  }
}

void LevelScene::BuildInterface(engine::Scene& scene) {
  using content::level::MakeButton;
  using content::level::MakeFullScreen;
  using content::level::MakeImage;
  using content::level::MakeText;

  engine::GameObject& canvas = content::level::MakeCanvas(scene, "Canvas");
  auto& uiObject = scene.Create("UIManager");
  ui = &uiObject.AddComponent<game::UIManager>();
  ui->gdata = record;

  // The player's interface: what is on screen while the level runs.
  engine::GameObject& playerPanelObject = MakeFullScreen(canvas, "PlayerPanel");
  // This panel has no inner box of its own, so the same object fills both places.
  playerPanel = {&playerPanelObject, &playerPanelObject};
  MakeButton(playerPanelObject, "OpenPausePanel", "||", {{-40, 40}, {60, 60}, {1, 0}},
             [this] { ui->OpenPausePanel(); });
  // The button's two looks are separate child images, which UIManager gets below so that it can
  // switch between them.
  hintButton = &MakeButton(playerPanelObject, "MainHintBtn", "", {{-40, 120}, {60, 60}, {1, 0}},
                           [this] { ui->OnHintButtonClick(); });
  auto& onLook = MakeImage(hintButton->gameObject(), "OnHintButton", {1, 1, 0, 1}, {});
  auto& offLook = MakeImage(hintButton->gameObject(), "OffHintButton", {0.5f, 0.5f, 0, 1}, {});
  Recorded(hintButton->gameObject());
  hintButton->gameObject().SetActive(false);
  // The marker comes from BuildWorld, which is why the world has to be built before the interface.
  wakeButton = &MakeButton(playerPanelObject, "WakeUpKidsBtn", "Wake up",
                           {{0, -80}, {200, 60}, {0.5f, 1}}, [this] { marker->WakeKidsUp(); });
  wakeButton->gameObject().SetActive(false);
  marker->WakeUpKidsBtn = wakeButton;
  timerText = &MakeText(playerPanelObject, "TimerText", "", {{0, 40}, {200, 60}, {0.5f, 0}});
  timer->text = timerText;
  ui->MissionObjective =
      &MakeText(playerPanelObject, "MissionObjective", "", {{0, 100}, {600, 40}, {0.5f, 0}});
  ui->CrossHair = &MakeImage(playerPanelObject, "CrossHair", {1, 1, 1, 1}, {{0, 0}, {8, 8}});
  ui->OnHintButton = &onLook.gameObject();
  ui->OffHintButton = &offLook.gameObject();
  director->MainHintBtn = hintButton;

  pause = MakePanel(
      canvas, "PausePanel",
      {Decoration("Frame", {0.3f, 0.5f, 0.3f, 1}, {{0, 0}, {520, 300}}),
       ButtonChild("ClosePausePanel", "Resume", {{0, -80}}),
       ButtonChild("Restart", "Restart", {{0, 0}}), ButtonChild("MainMenu", "Menu", {{0, 80}})});
  // Button numbers count every part of the panel, decorations included: the frame is 0, so Resume
  // is 1. Putting a part in front shifts all these numbers.
  Bind(pause.button(1), [this] { ui->ClosePausePanel(); });
  Bind(pause.button(2), [this] { ui->Restart(); });
  Bind(pause.button(3), [this] { ui->MainMenu(); });

  win = MakePanel(
      canvas, "WinPanel",
      {ButtonChild("nextlvl", "Next", {{0, -80}}), ButtonChild("Restart", "Again", {{0, 0}}),
       ButtonChild("MainMenu", "Menu", {{0, 80}}),
       Decoration("Ribbon", {1, 0.8f, 0, 1}, {{0, -200}, {400, 80}})});
  // Here the ribbon comes last, so the buttons start at 0.
  Bind(win.button(0), [this] { ui->nextlvl(); });
  Bind(win.button(1), [this] { ui->Restart(); });
  Bind(win.button(2), [this] { ui->MainMenu(); });

  failed = MakePanel(
      canvas, "FailedPanel",
      {ButtonChild("Restart", "Again", {{0, -40}}), ButtonChild("MainMenu", "Menu", {{0, 40}}),
       Decoration("Ribbon", {0.8f, 0.2f, 0.2f, 1}, {{0, -200}, {400, 80}})});
  Bind(failed.button(0), [this] { ui->Restart(); });
  Bind(failed.button(1), [this] { ui->MainMenu(); });

  offer = MakePanel(canvas, "ContinuePanel",
                    {ButtonChild("WatchVideo", "Watch", {{-120, 0}}),
                     ButtonChild("CancelWatchVideo", "No", {{120, 0}})});
  Bind(offer.button(0), [this] { ui->WatchVideo(); });
  Bind(offer.button(1), [this] { ui->CancelWatchVideo(); });

  objectivePanel = MakePanel(canvas, "ObjectivePanel",
                             {TextChild("ObjectiveText", "", {{0, -60}, {640, 200}}),
                              ButtonChild("OkButton", "OK", {{0, 160}})});
  objective = &objectivePanel.root->AddComponent<game::ObjectiveHandler>();
  // Part 0 is the text and part 1 the OK button; StartLevelByOk relies on the same numbers.
  objective->_text = objectivePanel.child(0).GetComponent<engine::Text>();
  objective->OkButton = &objectivePanel.child(1);
  objective->letterPause = options_.letterPause;
  // A short list of descriptions is used in turn: with two of them, level 5 gets 5 % 2 = 1, the
  // second. The test for an empty list also keeps the remainder from dividing by zero.
  for (int level = 0; level < level_facts::kLevels; ++level)
    objective->ObjectiveDescriptions.push_back(
        options_.descriptions.empty()
            ? "Objective " + std::to_string(level)
            : options_.descriptions[static_cast<size_t>(level) % options_.descriptions.size()]);
  Bind(objectivePanel.button(1), [this] { objective->ObjectPannelOKBtnClick(); });
  Recorded(*objectivePanel.root);

  hintPanel = MakePanel(canvas, "HintPanel",
                        {GrownButtonChild("CoinsBtn", "250", {{-160, 150}}),
                         GrownButtonChild("WatchideoBtn", "Video", {{160, 150}}),
                         GrownButtonChild("BackBtn", "Back", {{0, 210}}),
                         ImageChild("HintImages", {1, 1, 1, 1}, {{0, -40}, {400, 240}})});
  // The picture starts switched off, so a hint on screen means that something has shown it.
  hintPanel.child(3).SetActive(false);
  hint = &hintPanel.root->AddComponent<game::HintPanelHandler>();
  hint->CoinsBtn = &hintPanel.child(0);
  hint->WatchideoBtn = &hintPanel.child(1);
  hint->BackBtn = &hintPanel.child(2);
  hint->Gdata = record;
  hint->HintImages = hintPanel.child(3).GetComponent<engine::Image>();
  // The four pictures answer to the hint numbers 0 to 3 in the facts table; a level with hint 4
  // would need a fifth. Their red part grows by 0.1 each, so they differ in colour as well as in
  // name.
  for (int i = 0; i < 4; ++i)
    hint->LevelHintImage.push_back(
        engine::Sprite::Solid("Hint" + std::to_string(i), 4, 4, {0.1f * i, 0.5f, 0.5f, 1}));
  Bind(hintPanel.button(0), [this] { hint->CoinToHint(); });
  Bind(hintPanel.button(1), [this] { hint->WatchRewardedVideo(); });
  Bind(hintPanel.button(2), [this] { hint->OnHintPanelCloser(); });

  rateUsPanel = MakePanel(canvas, "RateUsPanel",
                          {Decoration("Stars", {1, 0.9f, 0.2f, 1}, {{0, -120}, {300, 60}}),
                           GrownButtonChild("RateusNowBtn", "Rate", {{0, 0}}),
                           GrownButtonChild("MaybLAterBtn", "Later", {{0, 80}}),
                           ButtonChild("BackBtn", "X", {{300, -200}, {60, 60}})});
  rateUs = &rateUsPanel.root->AddComponent<game::RateusPanelHandler>();
  rateUs->stars = rateUsPanel.child(0).GetComponent<engine::Image>();
  rateUs->RateusNowBtn = &rateUsPanel.button(1);
  rateUs->MaybLAterBtn = &rateUsPanel.button(2);
  rateUs->BackBtn = &rateUsPanel.button(3);
  rateUs->RateUsAndriod = "https://store.example/farmday";
  Bind(rateUsPanel.button(1), [this] { rateUs->RateUsButtonClick(); });
  // Later and X share one handler, so both ways of declining must have the same effect.
  Bind(rateUsPanel.button(2), [this] { rateUs->OnRateUsPanelClosser(); });
  Bind(rateUsPanel.button(3), [this] { rateUs->OnRateUsPanelClosser(); });

  // The manager gets the panels' roots, not their inner boxes, while RunUntilOpen watches the box.
  ui->PlayerPanel = &playerPanelObject;
  ui->PausePanel = pause.root;
  ui->FailedPanel = failed.root;
  ui->WinPanel = win.root;
  ui->ContinuePanel = offer.root;
  ui->ObjectivePanel = objectivePanel.root;
  ui->HintPanel = hintPanel.root;
  ui->RateUsPanel = rateUsPanel.root;
  ui->TimerObject = &timer->gameObject();
}

// This counts real time, so a changed time scale does not alter how long it runs.
void LevelScene::RunRealSeconds(double seconds) {
  const double end = realNow() + seconds;
  while (realNow() + 1e-9 < end) rt.RunFrame();
}

// The condition is tested before the deadline, so a frame that passes the deadline can still
// succeed.
bool LevelScene::RunUntil(const std::function<bool()>& done, double maxRealSeconds) {
  const double end = realNow() + maxRealSeconds;
  while (!done()) {
    if (realNow() >= end) return false;
    rt.RunFrame();
  }
  return true;
}

void LevelScene::StartLevelByOk() {
  // The OK button is not there from the start, so this waits up to 10 s for it and its parents to
  // be active.
  ASSERT_TRUE(RunUntil([&] { return objectivePanel.child(1).activeInHierarchy(); }, 10.0));
  Click(objectivePanel.button(1));
}

// Opening has to end at a scale of exactly 1. A box already at 1 passes without running a frame,
// even if its panel is switched off.
void LevelScene::RunUntilOpen(const content::level::Panel& panel, double maxRealSeconds) {
  ASSERT_TRUE(
      RunUntil([&] { return panel.body->transform().localScale.x == 1.0f; }, maxRealSeconds))
      << panel.root->name << " did not open";
}

// The click goes through the interface system instead of calling the handler, so a refused click
// fails with the system's reason.
void LevelScene::Click(engine::Button& button) {
  const engine::UiResult result = rt.service<engine::UiSystem>().Click(button);
  ASSERT_TRUE(result.ok) << result.error;
}

// The events are read from the very start, so the list covers the whole run in playing order.
// Without an audio system it is empty.
std::vector<std::string> LevelScene::EffectsPlayed() const {
  std::vector<std::string> clips;
  auto* audio = rt.findService<engine::AudioSystem>();
  if (!audio) return clips;
  for (const engine::AudioEvent& e : audio->events(0).events)
    if (e.channel == "effects" && e.op == "oneshot") clips.push_back(e.clip);
  return clips;
}

// Only starts count here: a track started twice appears twice, and other music events are left
// out.
std::vector<std::string> LevelScene::MusicPlayed() const {
  std::vector<std::string> clips;
  auto* audio = rt.findService<engine::AudioSystem>();
  if (!audio) return clips;
  for (const engine::AudioEvent& e : audio->events(0).events)
    if (e.channel == "music" && e.op == "play") clips.push_back(e.clip);
  return clips;
}

double LevelScene::realNow() const {
  return engine::Time::realtimeSinceStartup();
}

double LevelScene::gameNow() const {
  return engine::Time::time();
}
