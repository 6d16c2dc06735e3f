#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GamePlayRun.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"

namespace {

std::string PathOf(const engine::GameObject& object) {
  std::string path = object.name;
  for (const engine::GameObject* up = object.parent(); up; up = up->parent())
    path = up->name + "/" + path;
  return path;
}

// The world box round a unit primitive drawn with this matrix.
struct Box {
  glm::vec3 centre;
  glm::vec3 half;
};
Box BoxOf(const engine::MeshRenderer& mesh) {
  const glm::mat4 world = mesh.transform().localToWorld();
  glm::vec3 local(0.5f);
  if (mesh.mesh == engine::PrimitiveKind::Cylinder || mesh.mesh == engine::PrimitiveKind::Capsule)
    local.y = 1.0f;
  if (mesh.mesh == engine::PrimitiveKind::Plane) local = {5.0f, 0.0f, 5.0f};
  const glm::vec3 half = glm::abs(glm::vec3(world[0])) * local.x +
                         glm::abs(glm::vec3(world[1])) * local.y +
                         glm::abs(glm::vec3(world[2])) * local.z;
  return {glm::vec3(world[3]), half};
}

// The shadows that lie under the caster: within its footprint, at or below its foot (or on the
// top it is a little sunk into, as a bush in the meadow is).
std::vector<engine::BlobShadow> ShadowsUnder(const engine::MeshRenderer& caster,
                                             const engine::RenderFrame& frame) {
  const Box box = BoxOf(caster);
  const float foot = box.centre.y - box.half.y;
  std::vector<engine::BlobShadow> under;
  for (const engine::BlobShadow& shadow : frame.shadows)
    if (std::abs(shadow.groundPoint.x - box.centre.x) <= box.half.x + 0.01f &&
        std::abs(shadow.groundPoint.z - box.centre.z) <= box.half.z + 0.01f &&
        shadow.groundPoint.y <= foot + 0.101f)
      under.push_back(shadow);
  return under;
}

class EveryLevelsWorld : public ::testing::TestWithParam<int> {};

// Each thing marked to cast a shadow gets one, outdoors and in, whatever level is on.
TEST_P(EveryLevelsWorld, EveryCasterHasAShadowOnTheTopUnderIt) {
  GamePlayRun run(GetParam(), true);
  run.Frames(2);
  engine::RenderFrame frame;
  run.runtime().service<engine::RenderSystem>().BuildFrame(frame);
  int casters = 0;
  for (const engine::MeshRenderer* mesh : run.runtime().FindObjectsOfType<engine::MeshRenderer>()) {
    if (!mesh->castShadows || !mesh->enabled() || !mesh->gameObject().activeInHierarchy()) continue;
    ++casters;
    EXPECT_FALSE(ShadowsUnder(*mesh, frame).empty()) << PathOf(mesh->gameObject());
  }
  EXPECT_GT(casters, 150) << "the buildings, the fence, the trees, the furniture and the props";
}

INSTANTIATE_TEST_SUITE_P(GamePlayWorld, EveryLevelsWorld, ::testing::Range(0, 12));

// Indoors a shadow lies on the floor boards (their top 5 cm up), not on the grass below them.
TEST(GamePlayWorld, FurnitureAndWallsCastOnTheFloorTheyStandOn) {
  GamePlayRun run(0, true);
  run.Frames(2);
  engine::RenderFrame frame;
  run.runtime().service<engine::RenderSystem>().BuildFrame(frame);
  for (const char* path : {"Farmhouse/MainRoom/KitchenTable/Top", "Farmhouse/MainRoom/Cupboard",
                           "Farmhouse/MainRoom/MamaBed/Frame", "Farmhouse/ChildrensRoom/ToyBox",
                           "Farmhouse/ChildrensRoom/Ball", "Farmhouse/PartitionA",
                           "Barn/Inside/HayBale1", "Barn/Inside/StallWall"}) {
    SCOPED_TRACE(path);
    const auto* mesh = run.Find(path).GetComponent<engine::MeshRenderer>();
    ASSERT_NE(mesh, nullptr);
    const auto under = ShadowsUnder(*mesh, frame);
    ASSERT_FALSE(under.empty());
    for (const engine::BlobShadow& shadow : under) EXPECT_NEAR(shadow.groundPoint.y, 0.05f, 1e-3f);
  }
}

void VisitTree(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
  visit(root);
  for (const auto& child : root.children()) VisitTree(*child, visit);
}

// What only dresses the farm blocks no way and no walk: the land beyond the fence, the cabbages,
// the rooms' paint, the windows, the ceiling and the marker's glow have no collider.
TEST(GamePlayWorld, TheLooksAddedToTheFarmBlockNothing) {
  GamePlayRun run(0);
  int looked = 0;
  const auto noCollider = [&](engine::GameObject& object) {
    ++looked;
    EXPECT_EQ(object.GetComponent<engine::Collider>(), nullptr) << PathOf(object);
  };
  for (const char* whole : {"Farm/Horizon", "Field/CabbagePatch", "Farmhouse/Ceiling"})
    VisitTree(run.Find(whole), noCollider);
  for (const char* marker : {"Marker/Halo", "Marker/OuterHalo", "Marker/BeamCore"})
    noCollider(run.Find(marker));
  for (const char* building : {"Farmhouse", "Barn"})
    VisitTree(run.Find(building), [&](engine::GameObject& object) {
      for (const char* part : {"Paint", "Panelling", "WallRail", "Window"})
        if (object.name.find(part) != std::string::npos) noCollider(object);
    });
  EXPECT_GT(looked, 150);
}

}  // namespace
