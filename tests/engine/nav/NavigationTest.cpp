/*
 * Builds small scenes of box, sphere and capsule colliders, puts them live and questions the
 * navigation service about the mesh that results. Colliders go into the scene first, then the
 * service is asked for or an agent is added, and then the scene goes live, which is the moment the
 * build happens. Later changes to the scene reach the mesh through Rebuild or through loading
 * another scene. The checks read the mesh indirectly, through path searches, position samples and
 * the routes agents walk, with buildCount() telling how often it was made.
 */
#include "engine/nav/Navigation.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "tests/engine/nav/NavSceneFixture.h"

namespace {

using engine::GameObject;
using engine::Navigation;

class NavigationTest : public navtest::NavSceneFixture {};

TEST_F(NavigationTest, BuildsWhenTheSceneGoesLive) {
  Ground(40);
  navigation();  // made before the scene is live
  EXPECT_EQ(navigation().buildCount(), 0u);
  EXPECT_FALSE(navigation().FindPath({0, 0, 0}, {5, 0, 5}));
  GoLive();
  EXPECT_EQ(navigation().buildCount(), 1u);
  ASSERT_NE(navigation().mesh(), nullptr) << navigation().lastError();
  auto path = navigation().FindPath({0, 0, 0}, {5, 0, 5});
  ASSERT_TRUE(path) << path.error();
  // Two corners are the start and the goal: with nothing on the ground, no bend comes between
  // them.
  EXPECT_EQ(path->corners.size(), 2u);
}

// Here navigation() is first called after GoLive, so until then the agent is the one thing in the
// test that could call for a mesh.
TEST_F(NavigationTest, AnAgentInTheSceneIsEnoughToGetTheMeshBuilt) {
  Ground(40);
  Agent({0, 0, 0});
  GoLive();
  EXPECT_EQ(navigation().buildCount(), 1u);
  EXPECT_NE(navigation().mesh(), nullptr) << navigation().lastError();
}

// A 60 m wall across the whole 60 m ground, changed in one way; does it still cut the ground in
// two?
TEST(NavigationObstacles, OnlyEnabledSolidStaticCollidersBlock) {
  using Change = std::function<void(GameObject & wall, engine::Scene & scene)>;
  struct Case {
    const char* name;
    Change change;
    bool blocks;
  };
  const Case cases[] = {
      {"as it is", [](GameObject&, engine::Scene&) {}, true},
      {"trigger",
       [](GameObject& w, engine::Scene&) {
         w.GetComponent<engine::BoxCollider>()->isTrigger = true;
       },
       false},
      {"collider disabled",
       [](GameObject& w, engine::Scene&) {
         w.GetComponent<engine::BoxCollider>()->setEnabled(false);
       },
       false},
      {"object inactive", [](GameObject& w, engine::Scene&) { w.SetActive(false); }, false},
      {"rigid body",
       [](GameObject& w, engine::Scene&) {
         w.AddComponent<engine::Rigidbody>().isKinematic = true;
       },
       false},
      {"rigid body disabled",
       [](GameObject& w, engine::Scene&) {
         // A disabled body counts as no body at all, so the wall is static again and blocks,
         // unlike in the case before.
         auto& body = w.AddComponent<engine::Rigidbody>();
         body.isKinematic = true;
         body.setEnabled(false);
       },
       true},
      {"rigid body on the parent",
       [](GameObject& w, engine::Scene& s) {
         // The wall itself has no body here; the body above it in the hierarchy is enough to make
         // it a moving thing that the mesh leaves out.
         auto& cart = s.Create("Cart");
         cart.AddComponent<engine::Rigidbody>().isKinematic = true;
         w.SetParent(&cart);
       },
       false},
      {"carried by an agent",
       [](GameObject& w, engine::Scene&) { w.AddComponent<engine::NavMeshAgent>(); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh runtime and scene per case keeps one case's change out of the next one's mesh.
    engine::Runtime runtime;
    auto scene = std::make_unique<engine::Scene>("Obstacles");
    auto& ground = scene->Create("Ground");
    ground.transform().localPosition = {0, -0.5f, 0};
    ground.AddComponent<engine::BoxCollider>().size = {60, 1, 60};
    auto& wall = scene->Create("Wall");
    wall.transform().localPosition = {0, 1, 0};
    // At 62 m the wall reaches 1 m past the ground on both sides (31 m against 30 m from the
    // middle), so there is no way round its ends.
    wall.AddComponent<engine::BoxCollider>().size = {62, 2, 1};
    c.change(wall, *scene);
    // Asked for before the scene goes live, and after the change was made, so the one build sees
    // the wall as the case left it.
    auto& navigation = runtime.service<Navigation>();
    runtime.SetActiveScene(std::move(scene));

    auto path = navigation.FindPath({0, 0, -10}, {0, 0, 10});
    // A goal that is cut off is not an error: FindPath still succeeds and returns a path whose
    // `complete` is false. The search must therefore succeed in blocked and open cases alike.
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(!path->complete, c.blocks);
  }
}

// If the 20 m wide radius of the controller were cut out of the mesh, nothing would be left within
// 0.5 m of the origin and the sample would fail.
TEST_F(NavigationTest, CharacterControllersAreNotObstacles) {
  Ground(60);
  auto& player = Make("Player", {0, 1, 0});
  player.AddComponent<engine::CharacterController>().radius = 20;
  navigation();
  GoLive();
  auto hit = navigation().SamplePosition({0, 0, 0}, 0.5f);
  EXPECT_TRUE(hit) << hit.error();
}

TEST_F(NavigationTest, ShapesBlockTheirWorldFootprint) {
  Ground(60);
  // An 8 m x 1 m footprint: a 4 m box scaled twice along X, turned 30 degrees, under a parent.
  auto& yard = Make("Yard", {10, 0, 10});
  auto& fence = scene_->Create("Fence", &yard);
  fence.transform().localPosition = {0, 1, 0};
  fence.transform().localRotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
  // The scale doubles the 4 m box, so the fence reaches 4 m from its middle. The point 3.5 m along
  // would be open if the scale were ignored.
  fence.transform().localScale = {2, 1, 1};
  fence.AddComponent<engine::BoxCollider>().size = {4, 2, 1};
  auto& ball = Make("Ball", {-10, 2, 10});
  ball.AddComponent<engine::SphereCollider>().radius = 2;
  auto& post = Make("Post", {-10, 2, -10});
  auto& capsule = post.AddComponent<engine::CapsuleCollider>();
  capsule.radius = 1;
  capsule.height = 4;
  navigation();
  GoLive();
  ASSERT_NE(navigation().mesh(), nullptr) << navigation().lastError();

  const glm::vec3 along =
      glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)) * glm::vec3(1, 0, 0);
  // A horizontal unit vector at right angles to the fence. Two metres along it lies 1.5 m clear of
  // the fence's face, which is 0.5 m from the middle line.
  const glm::vec3 across = glm::cross(glm::vec3(0, 1, 0), along);
  struct Case {
    const char* name;
    glm::vec3 point;
    bool open;
  };
  const glm::vec3 fenceFoot(10, 0, 10);
  const Case cases[] = {
      {"fence middle", fenceFoot, false},
      {"fence, 3.5 m along", fenceFoot + 3.5f * along, false},
      {"past the fence's end", fenceFoot + 6.0f * along, true},
      {"beside the fence", fenceFoot + 2.0f * across, true},
      {"under the ball", {-10, 0, 10}, false},
      {"beside the ball", {-10, 0, 14}, true},
      {"under the post", {-10, 0, -10}, false},
      {"beside the post", {-12.5f, 0, -10}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(navigation().SamplePosition(c.point, 0.3f).ok(), c.open) << c.name;
}

// The wall is switched off while the first mesh is built, so the agent sets out straight through
// the place where it will stand. Switching it on does not change the mesh by itself; Rebuild does
// that.
TEST_F(NavigationTest, RebuildTakesInContentSwitchedOnAndAgentsReplan) {
  Ground(60);
  auto& wall = Wall("Wall", {0, 0}, {20, 2, 1});
  wall.SetActive(false);
  auto& agent = Agent({0, 0, -8});
  agent.speed = 4;
  GoLive();
  ASSERT_TRUE(agent.SetDestination({0, 0, 8}));
  EXPECT_EQ(agent.pathCorners().size(), 1u) << "straight across the open ground";
  RunFrames(30);  // 2 m on

  wall.SetActive(true);
  ASSERT_TRUE(navigation().Rebuild()) << navigation().lastError();
  EXPECT_EQ(navigation().buildCount(), 2u);
  // The agent's corners are read after one more frame, which gives it the chance to replace the
  // path it planned on the old mesh.
  runtime_.RunFrame();
  EXPECT_GE(agent.pathCorners().size(), 2u) << "round the wall now";
  int frames = 0;
  // The detour is roughly 25 m, some six seconds at 4 m/s, so the limit of 20 seconds ends the
  // loop only for an agent that is stuck.
  while (agent.hasPath() && frames++ < 60 * 20) {
    runtime_.RunFrame();
    const glm::vec3 p = navtest::PositionOf(agent);
    ASSERT_FALSE(std::abs(p.x) < 10 && std::abs(p.z) < 0.5f) << "walked through the wall";
  }
  EXPECT_NEAR(glm::distance(navtest::PositionOf(agent), glm::vec3(0, 0, 8)), 0, 0.01f);
}

// A failed build shows in three places: mesh() is null with the reason in the service's
// lastError(), FindPath returns an error, and the agent refuses the destination and keeps a
// message of its own.
TEST_F(NavigationTest, SceneWithoutFloorHasNoMeshAndSaysWhy) {
  Make("Empty", {0, 0, 0});
  auto& agent = Agent({0, 0, 0});
  GoLive();
  EXPECT_EQ(navigation().mesh(), nullptr);
  EXPECT_NE(navigation().lastError().find("no triangles"), std::string::npos)
      << navigation().lastError();
  auto path = navigation().FindPath({0, 0, 0}, {1, 0, 1});
  ASSERT_FALSE(path);
  EXPECT_NE(path.error().find("there is no navigation mesh: "), std::string::npos);
  EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
  EXPECT_NE(agent.lastError().find("no navigation mesh"), std::string::npos);
}

TEST_F(NavigationTest, LoadingAnotherSceneBuildsItsMesh) {
  Ground(40);
  navigation();
  GoLive();
  runtime_.scenes().Register("Far", [](engine::Scene& scene) {
    auto& ground = scene.Create("Ground");
    ground.transform().localPosition = {500, -0.5f, 0};
    ground.AddComponent<engine::BoxCollider>().size = {40, 1, 40};
  });
  // The service lives on across the load, so its count goes from 1 to 2. The new ground spans x =
  // 480 to 520 and the old one -20 to 20, so a sample at the origin can succeed only on a leftover
  // mesh.
  runtime_.LoadSceneNow("Far");
  EXPECT_EQ(navigation().buildCount(), 2u);
  EXPECT_TRUE(navigation().SamplePosition({500, 0, 0}, 0.5f));
  EXPECT_FALSE(navigation().SamplePosition({0, 0, 0}, 0.5f)) << "the old ground is gone";
}

}  // namespace
