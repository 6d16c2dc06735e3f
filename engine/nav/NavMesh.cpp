#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourStatus.h>

#include <cstdio>
#include <string>

#include "engine/nav/RecastBuild.h"

namespace engine {

namespace {

constexpr int kMaxPathPolygons = 4096;
constexpr int kMaxVisitedPerMove = 32;

struct DetourFree {
  void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
  void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
};

std::string Describe(const glm::vec3& p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// A point on the mesh and the polygon that holds it.
struct MeshPoint {
  dtPolyRef polygon = 0;
  glm::vec3 position{0.0f};
};

}  // namespace

// Recast's surface sits one cell height above the geometry's. Points go up by that much on the
// way in and come back down on the way out, so callers see the geometry's own heights.
struct NavMesh::Detour {
  std::unique_ptr<dtNavMesh, DetourFree> mesh;
  std::unique_ptr<dtNavMeshQuery, DetourFree> query;
  dtQueryFilter filter;
  float lift = 0.0f;

  glm::vec3 Raised(const glm::vec3& p) const { return p + glm::vec3(0, lift, 0); }
  glm::vec3 Lowered(const glm::vec3& p) const { return p - glm::vec3(0, lift, 0); }

  // Takes and answers points in Detour's raised frame.
  MeshPoint Nearest(const glm::vec3& raised, const glm::vec3& extents) const {
    MeshPoint found;
    query->findNearestPoly(&raised.x, &extents.x, &filter, &found.polygon, &found.position.x);
    return found;
  }
};

float NavPath::length() const {
  float total = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

NavResult<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshSettings& settings) {
  if (settings.maxSearchNodes < 1 || settings.maxSearchNodes > 65535)
    return NavError{"bad navigation settings: search nodes must be in [1, 65535]"};
  NavResult<DetourTileData> built = BuildDetourTile(geometry, settings);
  if (!built) return NavError{built.error()};
  DetourTileData tile = std::move(built).value();

  auto detour = std::make_unique<Detour>();
  detour->lift = settings.cellHeight;
  detour->mesh.reset(dtAllocNavMesh());
  if (!detour->mesh) return NavError{"out of memory for the navigation mesh"};
  // The mesh takes the bytes over only once init succeeds.
  if (dtStatusFailed(detour->mesh->init(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA)))
    return NavError{"Detour refused the navigation mesh data"};
  tile.bytes.release();
  detour->query.reset(dtAllocNavMeshQuery());
  if (!detour->query ||
      dtStatusFailed(detour->query->init(detour->mesh.get(), settings.maxSearchNodes)))
    return NavError{"could not make the navigation query"};
  return NavMesh(std::move(detour), settings, tile.polygonCount);
}

NavMesh::NavMesh(std::unique_ptr<Detour> detour, const NavMeshSettings& settings, int polygonCount)
    : detour_(std::move(detour)), settings_(settings), polygonCount_(polygonCount) {}
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

NavResult<NavPath> NavMesh::FindPath(const glm::vec3& start, const glm::vec3& end) const {
  const Detour& d = *detour_;
  const MeshPoint from = d.Nearest(d.Raised(start), settings_.queryExtents);
  if (!from.polygon) return NavError{"start " + Describe(start) + " is off the navigation mesh"};
  const MeshPoint to = d.Nearest(d.Raised(end), settings_.queryExtents);
  if (!to.polygon) return NavError{"end " + Describe(end) + " is off the navigation mesh"};

  std::vector<dtPolyRef> corridor(kMaxPathPolygons);
  int corridorSize = 0;
  const dtStatus searched =
      d.query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &d.filter,
                        corridor.data(), &corridorSize, kMaxPathPolygons);
  if (dtStatusFailed(searched) || corridorSize == 0)
    return NavError{"no route from " + Describe(start) + " to " + Describe(end)};

  // An unreachable end leaves a corridor that stops short; aim for its nearest point instead.
  NavPath path;
  path.complete = corridor[corridorSize - 1] == to.polygon;
  glm::vec3 goal = to.position;
  if (!path.complete)
    d.query->closestPointOnPoly(corridor[corridorSize - 1], &to.position.x, &goal.x, nullptr);

  const int maxCorners = corridorSize + 2;
  std::vector<float> corners(3 * maxCorners);
  int cornerCount = 0;
  const dtStatus straightened =
      d.query->findStraightPath(&from.position.x, &goal.x, corridor.data(), corridorSize,
                                corners.data(), nullptr, nullptr, &cornerCount, maxCorners);
  if (dtStatusFailed(straightened) || cornerCount == 0)
    return NavError{"could not straighten the route to " + Describe(end)};
  for (int i = 0; i < cornerCount; ++i)
    path.corners.push_back(d.Lowered({corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]}));
  return path;
}

NavResult<NavHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
  if (!(maxDistance > 0)) return NavError{"the sample distance must be positive"};
  const Detour& d = *detour_;
  const MeshPoint nearest = d.Nearest(d.Raised(point), glm::vec3(maxDistance));
  const glm::vec3 position = d.Lowered(nearest.position);
  const float distance = glm::distance(point, position);
  if (!nearest.polygon || distance > maxDistance)
    return NavError{"no navigation mesh within " + std::to_string(maxDistance) + " m of " +
                    Describe(point)};
  return NavHit{position, distance};
}

NavResult<glm::vec3> NavMesh::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const {
  const Detour& d = *detour_;
  const MeshPoint start = d.Nearest(d.Raised(from), settings_.queryExtents);
  if (!start.polygon) return NavError{Describe(from) + " is off the navigation mesh"};
  const glm::vec3 target = d.Raised(to);
  glm::vec3 reached{0.0f};
  dtPolyRef visited[kMaxVisitedPerMove];
  int visitedCount = 0;
  const dtStatus moved =
      d.query->moveAlongSurface(start.polygon, &start.position.x, &target.x, &d.filter, &reached.x,
                                visited, &visitedCount, kMaxVisitedPerMove);
  if (dtStatusFailed(moved) || visitedCount == 0)
    return NavError{"could not move along the mesh from " + Describe(from)};
  // The slide keeps the start's height; the polygon it ends in knows the surface height.
  glm::vec3 onSurface = reached;
  d.query->closestPointOnPoly(visited[visitedCount - 1], &reached.x, &onSurface.x, nullptr);
  return d.Lowered(onSurface);
}

}  // namespace engine
