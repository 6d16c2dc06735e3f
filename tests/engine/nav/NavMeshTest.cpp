/*
 * Builds navigation meshes from simple boxes and checks the paths, nearest points and surface
 * moves they return, as well as the errors for bad input. Most queries run against one farm mesh
 * that is built once and then just read, so those tests don't depend on their order. Expected
 * distances come from the box sizes plus the clearance the mesh keeps from walls, with tolerances
 * in cells because the mesh is built on a grid. The build tests at the end make small meshes of
 * their own to vary geometry and settings.
 */
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/engine/nav/NavTestGeometry.h"

namespace {

using engine::NavBox;
using engine::NavMesh;
using navtest::ClearanceFromFootprint;
using navtest::Standing;

// One 200 m farm for the whole suite: a wall across the middle, a closed pen, a solid barn, a low
// and a high platform, and a wall turned 45 degrees.
const NavBox kWall = Standing({0, 0}, {40, 2, 1});
const NavBox kBarn = Standing({-60, 60}, {10, 4, 10});
// The two platforms, 0.3 and 0.6 m high, lie on either side of the default climb height, so one
// can be stepped onto and the other can't.
const NavBox kLowStep = Standing({-60, -60}, {6, 0.3f, 6});
const NavBox kHighStep = Standing({60, -60}, {6, 0.6f, 6});
const NavBox kTurnedWall = Standing({0, -60}, {20, 2, 1}, 45);
const glm::vec2 kPenCenter{60, 60};
// Heights come back as the geometry's own, to well under a cell.
constexpr float kHeightTolerance = 0.02f;
constexpr float kPenInnerHalf = 3;

engine::NavGeometry Farm() {
  engine::NavGeometry g =
      navtest::Scene({navtest::Ground(200), kWall, kBarn, kLowStep, kHighStep, kTurnedWall});
  // With an inner half of 3 each wall is 8 m long and centred 3.5 m out, so it fills the band from
  // 3 to 4 m. The walls overlap at the corners, which leaves no gap to slip through.
  const float side = 2 * kPenInnerHalf + 2;  // walls 1 m thick around a 6 m square
  const float offset = kPenInnerHalf + 0.5f;
  g.AddBox(Standing(kPenCenter + glm::vec2(0, offset), {side, 2, 1}));
  g.AddBox(Standing(kPenCenter - glm::vec2(0, offset), {side, 2, 1}));
  g.AddBox(Standing(kPenCenter + glm::vec2(offset, 0), {1, 2, side}));
  g.AddBox(Standing(kPenCenter - glm::vec2(offset, 0), {1, 2, side}));
  return g;
}

// Shares one mesh among its tests, because building 200 m of ground for each would be slow. Tests
// get it as const, so none can change what the next one sees.
class FarmMeshTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto built = NavMesh::Build(Farm());
    // A failed build stops here with its reason; mesh_ then stays empty and must not be
    // dereferenced.
    ASSERT_TRUE(built) << built.error();
    mesh_.emplace(std::move(built).value());
  }
  // Frees the mesh when the suite ends instead of leaving it to static destruction at exit.
  static void TearDownTestSuite() { mesh_.reset(); }
  static const NavMesh& mesh() { return *mesh_; }
  static float radius() { return mesh().settings().agentRadius; }
  static float cell() { return mesh().settings().cellSize; }
  // The clearance the mesh keeps from walls: the radius rounded up to whole cells.
  static float margin() { return std::ceil(radius() / cell()) * cell(); }

 private:
  // Optional because the static exists before the suite's set-up has built a mesh to put in it.
  static std::optional<NavMesh> mesh_;
};
std::optional<NavMesh> FarmMeshTest::mesh_;

TEST_F(FarmMeshTest, PathGoesRoundTheWallInsteadOfThroughIt) {
  const glm::vec3 start(0, 0, -10), end(0, 0, 10);
  auto path = mesh().FindPath(start, end);
  ASSERT_TRUE(path) << path.error();

  EXPECT_TRUE(path->complete);
  // The corners include both start and end, so a path with one turn has three.
  ASSERT_GE(path->corners.size(), 3u) << "a straight line would cross the wall";
  EXPECT_NEAR(glm::distance(path->corners.front(), start), 0, kHeightTolerance);
  EXPECT_NEAR(glm::distance(path->corners.back(), end), 0, kHeightTolerance);
  for (const glm::vec3& corner : path->corners) EXPECT_NEAR(corner.y, 0, kHeightTolerance);
  // Half the radius is a looser bound than the clearance itself, but still fails for a path that
  // touches or crosses the wall.
  EXPECT_GT(ClearanceFromFootprint(*path, kWall), radius() / 2);
  // Round one end of the 40 m wall: at least the two legs to its corner, not much more.
  EXPECT_GT(path->length(), 2 * glm::length(glm::vec2(20, 10)));
  // The turning point may lie outside the wall's end by the clearance and one more cell, and 1 m
  // of slack is added to the total.
  EXPECT_LT(path->length(), 2 * glm::length(glm::vec2(20 + margin() + cell(), 10)) + 1);
}

TEST_F(FarmMeshTest, PathGoesRoundATurnedWall) {
  // The wall is thin along its local Z, so this direction crosses it at a right angle and puts
  // start and end 6 m either side of its middle.
  const glm::vec3 across = kTurnedWall.rotation * glm::vec3(0, 0, 1);
  const glm::vec3 start = kTurnedWall.center - 6.0f * across;
  const glm::vec3 end = kTurnedWall.center + 6.0f * across;
  // The wall's centre is at half its height, so multiplying by (1, 0, 1) brings both ends down to
  // the ground.
  auto path = mesh().FindPath(start * glm::vec3(1, 0, 1), end * glm::vec3(1, 0, 1));
  ASSERT_TRUE(path) << path.error();

  EXPECT_TRUE(path->complete);
  EXPECT_GE(path->corners.size(), 3u);
  EXPECT_GT(ClearanceFromFootprint(*path, kTurnedWall), radius() / 2);
  // The wall is 20 m long, so the least detour is two legs of sqrt(10² + 6²), about 23.3 m in
  // total.
  EXPECT_GT(path->length(), 2 * glm::length(glm::vec2(10, 6)));
  EXPECT_LT(path->length(), 2 * glm::length(glm::vec2(10 + margin() + cell(), 6)) + 2);
}

TEST_F(FarmMeshTest, StepsUpToTheClimbHeightAreReachable) {
  struct Case {
    const char* name;
    NavBox platform;
    bool reachable;
  };
  for (const Case& c : {Case{"0.3 m step", kLowStep, true}, Case{"0.6 m step", kHighStep, false}}) {
    SCOPED_TRACE(c.name);
    const glm::vec3 top = c.platform.center + glm::vec3(0, c.platform.halfExtents.y, 0);
    // The start is 10 m from the centre, well clear of the 3 m half width, but still at the height
    // of the top. It has to be matched to the ground below.
    auto path = mesh().FindPath(top + glm::vec3(0, 0, -10), top);
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(path->complete, c.reachable);
    // For the high step the query still succeeds, but its last corner must stay away from the top.
    EXPECT_EQ(glm::distance(path->corners.back(), top) < 0.2f, c.reachable);
  }
}

TEST_F(FarmMeshTest, PointInsideAClosedPenGetsThePartialRouteToItsOutside) {
  // The pen's centre is a 2D ground position, so its y is the world's z.
  const glm::vec3 insidePen(kPenCenter.x, 0, kPenCenter.y);
  auto path = mesh().FindPath(glm::vec3(60, 0, 30), insidePen);
  ASSERT_TRUE(path) << path.error();

  EXPECT_FALSE(path->complete);
  const glm::vec3 last = path->corners.back();
  const float fromCenter = glm::distance(glm::vec2(last.x, last.z), kPenCenter);
  // Outer wall face plus the clearance, give or take a cell or two of rounding.
  EXPECT_GT(fromCenter, kPenInnerHalf + 1 + margin() - cell());
  EXPECT_LT(fromCenter, kPenInnerHalf + 1 + margin() + 2 * cell());
}

TEST_F(FarmMeshTest, EndsFarFromTheMeshAreErrorsThatSayWhich) {
  // The ground ends at z = 100, which leaves this end 50 m outside.
  auto offEnd = mesh().FindPath(glm::vec3(0, 0, -10), glm::vec3(0, 0, 150));
  ASSERT_FALSE(offEnd);
  EXPECT_NE(offEnd.error().find("end (0.00, 0.00, 150.00) is off the navigation mesh"),
            std::string::npos)
      << offEnd.error();
  // This start is over open ground but 30 m up, so height counts towards being off the mesh as
  // well.
  auto offStart = mesh().FindPath(glm::vec3(0, 30, -10), glm::vec3(0, 0, 10));
  ASSERT_FALSE(offStart);
  EXPECT_NE(offStart.error().find("start"), std::string::npos) << offStart.error();
  // Taking the value of a failed result throws, so a forgotten check can't go on with an empty
  // path.
  EXPECT_THROW(offStart.value(), std::runtime_error);
}

TEST_F(FarmMeshTest, SamplePositionFindsTheNearestWalkablePoint) {
  struct Case {
    const char* name;
    glm::vec3 point;
    float maxDistance;
    bool found;
    glm::vec3 expected;             // checked when found
    float tolerance;                // across the ground
    bool eitherSideOfWall = false;  // both faces of the wall are as near
  };
  const float beside = 0.5f + margin();  // wall half thickness plus the clearance
  // From the middle of the wall, 2 m reaches the mesh beside it, but 0.5 m ends at the wall's own
  // face. The expected z is half a cell past the clearance, with 0.6 of a cell either way, because
  // the mesh edge can fall anywhere within a grid cell. The point at x = 105 is 5 m past the edge
  // with a reach of 3. A distance of zero finds nothing even on the mesh.
  const Case cases[] = {
      {"above open ground", {30, 1, 30}, 2, true, {30, 0, 30}, 1e-3f},
      {"on open ground", {-30, 0, 30}, 0.5f, true, {-30, 0, 30}, 1e-3f},
      {"inside the wall, far enough",
       {10, 0, 0},
       2,
       true,
       {10, 0, beside + 0.5f * cell()},
       0.6f * cell(),
       true},
      {"inside the wall, too close", {10, 0, 0}, 0.5f, false, {}, 0},
      {"off the ground's edge", {105, 0, 0}, 3, false, {}, 0},
      {"on the low step", {-60, 0.5f, -60}, 1, true, {-60, 0.3f, -60}, 1e-3f},
      {"zero distance", {30, 0, 30}, 0, false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = mesh().SamplePosition(c.point, c.maxDistance);
    ASSERT_EQ(hit.ok(), c.found) << hit.error();
    if (!c.found) {
      EXPECT_FALSE(hit.error().empty());
      // A failed result holds no position, so the checks below must be skipped.
      continue;
    }
    glm::vec3 position = hit->position;
    // The wall is centred on z = 0, so dropping the sign maps both valid answers onto the one in
    // the table. Only this copy is folded; the distance check below needs the position as
    // returned.
    if (c.eitherSideOfWall) position.z = std::abs(position.z);
    EXPECT_NEAR(position.x, c.expected.x, c.tolerance);
    EXPECT_NEAR(position.y, c.expected.y, kHeightTolerance);
    EXPECT_NEAR(position.z, c.expected.z, c.tolerance);
    EXPECT_NEAR(hit->distance, glm::distance(hit->position, c.point), 1e-4f);
    EXPECT_LE(hit->distance, c.maxDistance);
  }
}

TEST_F(FarmMeshTest, FloorBuriedInsideASolidIsClosedButItsTopStaysOpen) {
  const glm::vec3 barnFloor = kBarn.center - glm::vec3(0, kBarn.halfExtents.y, 0);
  // The middle of the barn is 5 m from its sides and 4 m below its roof, so a reach of 3 m would
  // find just the buried floor, if that were still open.
  EXPECT_FALSE(mesh().SamplePosition(barnFloor, 3));
  auto roof = mesh().SamplePosition(barnFloor + glm::vec3(0, 4.2f, 0), 0.5f);
  ASSERT_TRUE(roof) << roof.error();
  EXPECT_NEAR(roof->position.y, 4, kHeightTolerance);
}

TEST_F(FarmMeshTest, MoveAlongSurfaceStopsAtTheWallAndFollowsTheFloorUpASteps) {
  // The target is on the far side of the wall. The move must end at the near face, hence the
  // negative z, and not jump to the mesh beyond.
  auto blocked = mesh().MoveAlongSurface({0, 0, -3}, {0, 0, 3});
  ASSERT_TRUE(blocked) << blocked.error();
  EXPECT_NEAR(blocked->x, 0, 0.05f);
  EXPECT_NEAR(blocked->z, -(0.5f + margin() + 0.5f * cell()), 0.6f * cell());
  EXPECT_NEAR(blocked->y, 0, kHeightTolerance);

  // The low step begins at z = -63, so the move climbs it on the way. Both points are given at
  // height 0, so the 0.3 in the result has to come from the surface.
  auto stepped = mesh().MoveAlongSurface({-60, 0, -64.5f}, {-60, 0, -61});
  ASSERT_TRUE(stepped) << stepped.error();
  EXPECT_NEAR(stepped->z, -61, 0.05f);
  EXPECT_NEAR(stepped->y, 0.3f, kHeightTolerance);
}

TEST(NavMeshBuildTest, BadInputIsAnErrorWithAReason) {
  engine::NavGeometry wallOnly;
  // All three points have z = 0, so the triangle stands upright and offers nothing to walk on.
  wallOnly.AddTriangles({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, {0, 1, 2});
  engine::NavGeometry badIndex;
  // Index 7 with three vertices: adding it is accepted, and the build is where it must be
  // reported.
  badIndex.AddTriangles({{0, 0, 0}, {0, 0, 4}, {4, 0, 0}}, {0, 1, 7});
  engine::NavMeshSettings zeroCell;
  zeroCell.cellSize = 0;
  struct Case {
    const char* name;
    engine::NavGeometry geometry;
    engine::NavMeshSettings settings;
    const char* reason;
  };
  const Case cases[] = {
      {"nothing", {}, {}, "no triangles"},
      {"index out of range", badIndex, {}, "index 7 is out of range"},
      {"zero cell size", navtest::Scene({navtest::Ground(10)}), zeroCell, "cell size"},
      {"no floor", wallOnly, {}, "no walkable surface"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto built = NavMesh::Build(c.geometry, c.settings);
    ASSERT_FALSE(built);
    EXPECT_NE(built.error().find(c.reason), std::string::npos) << built.error();
  }
}

TEST(NavMeshBuildTest, FloorUnderACeilingIsWalkableOnlyForAgentsThatFit) {
  // A 10 m floor under a slab whose underside is 2 m up.
  const auto lowRoom =
      navtest::Scene({navtest::Ground(10), {{0, 2.5f, 0}, {1, 0, 0, 0}, {5, 0.5f, 5}}});
  // The gap is 2 m, so an agent of 1.8 fits and one of 2.5 doesn't.
  for (float height : {1.8f, 2.5f}) {
    SCOPED_TRACE(height);
    engine::NavMeshSettings settings;
    settings.agentHeight = height;
    auto mesh = NavMesh::Build(lowRoom, settings);
    ASSERT_TRUE(mesh) << mesh.error();  // the slab's top is open to everyone
    // The slab covers the whole floor, so there is no open strip beside it. Its top at height 3 is
    // out of reach of a 1 m search, so a hit can only be the floor.
    EXPECT_EQ(mesh->SamplePosition({0, 0, 0}, 1).ok(), height < 2);
    EXPECT_TRUE(mesh->SamplePosition({0, 3, 0}, 0.5f));
  }
}

TEST(NavMeshBuildTest, EveryPartitionRoutesRoundTheWall) {
  using Partition = engine::NavMeshSettings::Partition;
  const NavBox wall = Standing({0, 0}, {10, 2, 1});
  // The partition changes how the walkable area is cut into regions, which may alter the polygons
  // but must not open a way through the wall.
  for (Partition partition : {Partition::Watershed, Partition::Monotone}) {
    SCOPED_TRACE(static_cast<int>(partition));
    engine::NavMeshSettings settings;
    settings.partition = partition;
    auto mesh = NavMesh::Build(navtest::Scene({navtest::Ground(30), wall}), settings);
    ASSERT_TRUE(mesh) << mesh.error();
    auto path = mesh->FindPath({0, 0, -5}, {0, 0, 5});
    ASSERT_TRUE(path) << path.error();
    EXPECT_TRUE(path->complete);
    EXPECT_GT(ClearanceFromFootprint(*path, wall), settings.agentRadius / 2);
  }
}

}  // namespace
