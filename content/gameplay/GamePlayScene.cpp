/*
 * Assembles the gameplay scene in three ordered steps: the world, then the cast, then the
 * interface and director that refer to them. The steps share one Cast, which BuildCast fills and
 * BuildDirection reads, so their order can't be changed. Steps packs them as a builder:
 * RegisterGamePlayScene hands it to the runtime's scenes, while BuildGamePlay runs the same steps
 * at once on a given scene. Services such as the sound bank and the player record come from the
 * current runtime, which must therefore exist before a build.
 */
#include "content/gameplay/GamePlayScene.h"

#include "content/gameplay/CutScenes.h"
#include "content/gameplay/Farm.h"
#include "content/gameplay/FarmLayout.h"
#include "content/gameplay/Figures.h"
#include "content/gameplay/LevelPanels.h"
#include "content/gameplay/Levels.h"
#include "content/gameplay/Marker.h"
#include "content/gameplay/Pictures.h"
#include "content/gameplay/PlayerInterface.h"
#include "content/gameplay/PlayerRig.h"
#include "content/gameplay/SoundBank.h"
#include "content/gameplay/Spinners.h"
#include "content/gameplay/ToolButtons.h"
#include "content/level/Widgets.h"
#include "engine/core/Runtime.h"
#include "game/audio/AudioClipsSource.h"
#include "game/core/GameDataAsset.h"
#include "game/frontend/BackKey.h"
#include "game/frontend/LevelBack.h"
#include "game/level/GamePlayHandler.h"
#include "game/level/TimerScript.h"
#include "game/level/UIManager.h"

namespace content::gameplay {
namespace {

// The panels draw over the player's interface.
constexpr int kPanelsSortOrder = 10;
// The director's own shot length serves only level numbers outside 0..11.
constexpr float kOtherLevelsOpeningShot = 5.0f;

void ClipCatalogue(engine::Scene& scene) {
  auto& catalogue = scene.Create("AudioClipsSource").AddComponent<game::AudioClipsSource>();
  engine::Runtime::current().service<SoundBank>().sounds().FillCatalogue(catalogue);
}

game::TimerScript& Timer(engine::Scene& scene, engine::Text& text) {
  engine::GameObject& timer = scene.Create("Timer");
  auto& countdown = timer.AddComponent<game::TimerScript>();
  countdown.text = &text;
  // Left inactive here; the interface manager and the director are both handed this object, so
  // they can reach it while it is off.
  timer.SetActive(false);
  return countdown;
}

// What the building steps hand on to each other.
struct Cast {
  engine::Ref<engine::Animator> mama, son, daughter;
  engine::Ref<engine::GameObject> player, playerCamera;
  engine::Ref<game::PlayerManager> playerManager;
  std::vector<engine::Ref<engine::GameObject>> cutCams;
  engine::Ref<game::MarkerScript> marker;
};

void BuildWorld(engine::Scene& scene) {
  ClipCatalogue(scene);
  BuildFarm(scene);
  BuildSpinners(scene);
}

void BuildCast(engine::Scene& scene, Cast& cast) {
  cast.mama = &MakeSleeper(scene, "Mama", layout::kMamaBed, looks::Mother());
  cast.son = &MakeSleeper(scene, "Son", layout::kSonBed, looks::Son());
  cast.daughter = &MakeSleeper(scene, "Daughter", layout::kDaughterBed, looks::Daughter());
  const PlayerRig player = BuildPlayer(scene);
  cast.player = player.player;
  cast.playerCamera = player.camera;
  cast.playerManager = player.manager;
  cast.cutCams = BuildCutCams(scene);
  game::MarkerScript& marker = BuildMarker(scene);
  // The marker is wired after both children exist, since it takes their animators from the cast.
  marker.Son = cast.son;
  marker.Daughter = cast.daughter;
  cast.marker = &marker;
}

// The interface, the timer and the director, which tie the cast together.
void BuildDirection(engine::Scene& scene, Cast& cast) {
  const std::shared_ptr<game::GameData>& record =
      engine::Runtime::current().service<game::GameDataAsset>().record();
  // Needs BuildCast to have run: the marker, the cameras and the animators below are dereferenced
  // without a check.
  game::MarkerScript& marker = *cast.marker;

  engine::GameObject& panelsCanvas =
      content::level::MakeCanvas(scene, "LevelCanvas", kPanelsSortOrder);
  // The manager is created before the player's interface because that builder takes it as an
  // argument; its fields are filled in afterwards from what the builder returns.
  auto& ui = panelsCanvas.AddComponent<game::UIManager>();
  const PlayerInterface hud = BuildPlayerInterface(scene, ui, marker);
  marker.WakeUpKidsBtn = hud.wakeUpKidsBtn;
  game::TimerScript& timer = Timer(scene, *hud.timerText);

  // The same record goes to the manager, the level panels and the director, so the three work on
  // one shared set of player data.
  ui.gdata = record;
  ui.PlayerPanel = hud.panel;
  ui.TimerObject = &timer.gameObject();
  ui.MissionObjective = hud.missionObjective;
  ui.CrossHair = hud.crossHair;
  ui.OnHintButton = hud.onHintButton;
  ui.OffHintButton = hud.offHintButton;
  BuildLevelPanels(panelsCanvas, ui, record, ObjectiveDescriptions(), HintPictures());
  // The callback keeps a Ref to the manager, not a plain reference, and tests it before going
  // back.
  panelsCanvas.AddComponent<game::BackKey>().onBack = [ui = engine::Ref<game::UIManager>(&ui)] {
    if (ui) game::LevelBack(*ui);
  };

  engine::GameObject& directorObject = scene.Create("GamePlayHandler");
  auto& director = directorObject.AddComponent<game::GamePlayHandler>();
  director.Gdata = record;
  // The level list has to be in the director before BuildErrands at the end, which is given this
  // very list together with the player and the interface.
  director.GameLevel = BuildLevelSettings(scene);
  director.Player = cast.player;
  director.PlayerCamera = cast.playerCamera;
  director.PlayerCanvas = hud.canvas;
  director.Timer = &timer.gameObject();
  director.Marker = &marker.gameObject();
  director.StartCutCamLength = kOtherLevelsOpeningShot;
  // The cameras are moved out, so the cast's list must not be used after this line.
  director.CutCams = std::move(cast.cutCams);
  director.Mama = &cast.mama->gameObject();
  director.MamaAnim = cast.mama;
  director.MainHintBtn = hud.mainHintBtn;

  BuildToolButtons(*hud.panel, *cast.playerManager);

  // Gathers what the errands need from the earlier steps: the scene, the player, its camera and
  // manager, and the interface panel.
  ErrandSite site;
  site.scene = &scene;
  site.player = cast.player.get();
  site.playerCamera = cast.playerCamera.get();
  site.playerPanel = hud.panel;
  site.playerManager = cast.playerManager.get();
  BuildErrands(site, director.GameLevel);
}

// A background load builds one step per frame, so the loading bar moves.
engine::SceneBuilder Steps() {
  // The three lambdas share this one Cast, which lives as long as any copy of them. The steps of
  // one build must therefore finish before the same builder starts another.
  auto cast = std::make_shared<Cast>();
  engine::SceneBuilder builder;
  // Starting from an empty Cast keeps references from an earlier or abandoned build out of this
  // one; the last step empties it again, so the registered builder holds on to nothing from the
  // finished scene.
  builder.steps.push_back([cast](engine::Scene& scene) {
    *cast = Cast{};
    BuildWorld(scene);
  });
  builder.steps.push_back([cast](engine::Scene& scene) { BuildCast(scene, *cast); });
  builder.steps.push_back([cast](engine::Scene& scene) {
    BuildDirection(scene, *cast);
    *cast = Cast{};
  });
  return builder;
}

}  // namespace

void BuildGamePlay(engine::Scene& scene) {
  // The loop binds to a member of the temporary builder, which keeps the whole builder alive until
  // the last step has run.
  for (const auto& step : Steps().steps) step(scene);
}

void RegisterGamePlayScene(engine::Runtime& runtime) {
  runtime.scenes().Register(kSceneName, Steps());
}

}  // namespace content::gameplay
