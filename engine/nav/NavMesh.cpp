/*
 * Wraps a single-tile Detour mesh and answers path, nearest-point and sliding queries on it. Build
 * creates the mesh, labels its connected islands and then sets up the query object. Each query
 * first snaps its input to a polygon and returns an error if none is near. FindPath compares
 * island labels to spot an unreachable end early, then turns a corridor of polygons into corner
 * points.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourStatus.h>

#include <cmath>
#include <cstdio>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/nav/RecastBuild.h"

namespace engine {

namespace {

constexpr int kMaxPathPolygons = 4096;
constexpr int kMaxVisitedPerMove = 32;

// Detour memory has to go back through Detour's own free functions, so a plain delete won't do.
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
  // Zero is Detour's null reference and means that no polygon was found.
  dtPolyRef polygon = 0;
  glm::vec3 position{0.0f};
};

}  // namespace

struct NavMesh::Detour {
  // Declared before query so that it is destroyed after it, as the query keeps a pointer to the
  // mesh.
  std::unique_ptr<dtNavMesh, DetourFree> mesh;
  std::unique_ptr<dtNavMeshQuery, DetourFree> query;
  dtQueryFilter filter;
  // Which connected piece of the mesh each polygon belongs to, by polygon index.
  std::vector<int> island;

  // The extents are half sizes of the search box. Detour reads three floats from each address,
  // which works because x, y and z lie side by side. With no polygon in the box the result keeps
  // polygon 0.
  MeshPoint Nearest(const glm::vec3& point, const glm::vec3& extents) const {
    MeshPoint found;
    query->findNearestPoly(&point.x, &extents.x, &filter, &found.polygon, &found.position.x);
    return found;
  }

  // The index alone identifies a polygon because there is just one tile. Callers must rule out
  // reference 0 first, since it would decode to an ordinary index.
  int IslandOf(dtPolyRef polygon) const { return island[mesh->decodePolyIdPoly(polygon)]; }

  // Flood fill over polygon links. If polygons 0, 1 and 2 are linked in a row and 3 stands alone,
  // the labels are 0, 0, 0, 1.
  void FindIslands() {
    // The cast selects Detour's public const getTile; the non-const overload is private.
    const dtMeshTile& tile = *static_cast<const dtNavMesh&>(*mesh).getTile(0);
    island.assign(tile.header->polyCount, -1);
    std::vector<unsigned> open;
    int islands = 0;
    for (int first = 0; first < tile.header->polyCount; ++first) {
      if (island[first] >= 0) continue;
      island[first] = islands;
      open.assign(1, static_cast<unsigned>(first));
      while (!open.empty()) {
        const dtPoly& poly = tile.polys[open.back()];
        open.pop_back();
        for (unsigned k = poly.firstLink; k != DT_NULL_LINK; k = tile.links[k].next) {
          const unsigned next = mesh->decodePolyIdPoly(tile.links[k].ref);
          if (island[next] >= 0) continue;
          // Labelled when pushed, not when popped, so no polygon enters the stack twice.
          island[next] = islands;
          open.push_back(next);
        }
      }
      ++islands;
    }
  }

  // Keeps the closest point among the polygons of one island that a box query touches.
  struct IslandSearch : dtPolyQuery {
    IslandSearch(const Detour& detour, const glm::vec3& point, int island)
        : detour(detour), point(point), island(island) {}
    // Detour may deliver the polygons of one query in several batches, so the best result is kept
    // in members between calls.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
      for (int i = 0; i < count; ++i) {
        if (detour.IslandOf(refs[i]) != island) continue;
        glm::vec3 closest;
        detour.query->closestPointOnPoly(refs[i], &point.x, &closest.x, nullptr);
        if (const float d = glm::distance(closest, point); d < bestDistance) {
          bestDistance = d;
          best = {refs[i], closest};
        }
      }
    }
    const Detour& detour;
    const glm::vec3 point;
    const int island;
    MeshPoint best;
    float bestDistance = INFINITY;
  };

  // The point of the given island nearest to `point`, searching ever wider boxes around it.
  MeshPoint NearestOnIsland(const glm::vec3& point, int wanted, glm::vec3 extents) const {
    const dtMeshTile& tile = *static_cast<const dtNavMesh&>(*mesh).getTile(0);
    const glm::vec3 meshSize =
        glm::make_vec3(tile.header->bmax) - glm::make_vec3(tile.header->bmin);
    IslandSearch search(*this, point, wanted);
    // The half sizes double until a box touches the island or exceeds the mesh on every axis, so
    // an extent of 1 goes to 2, 4, 8. The starting extents must be above zero, as doubling 0 never
    // widens the box. A result with polygon 0 means nothing was found.
    while (true) {
      query->queryPolygons(&point.x, &extents.x, &filter, &search);
      if (search.best.polygon || glm::all(glm::greaterThan(extents, meshSize))) return search.best;
      extents *= 2.0f;
    }
  }
};

// Corners (0,0,0), (3,0,4) and (3,0,10) give 5 + 6 = 11; fewer than two corners give 0.
float NavPath::length() const {
  float total = 0.0f;
  for (size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
  return total;
}

NavResult<NavMesh> NavMesh::Build(const NavGeometry& geometry, const NavMeshSettings& settings) {
  // Detour numbers its search nodes with 16 bits, hence the upper limit.
  if (settings.maxSearchNodes < 1 || settings.maxSearchNodes > 65535)
    return NavError{"bad navigation settings: search nodes must be in [1, 65535]"};
  NavResult<DetourTileData> built = BuildDetourTile(geometry, settings);
  if (!built) return NavError{built.error()};
  DetourTileData tile = std::move(built).value();

  auto detour = std::make_unique<Detour>();
  detour->mesh.reset(dtAllocNavMesh());
  if (!detour->mesh) return NavError{"out of memory for the navigation mesh"};
  // The mesh takes the bytes over only once init succeeds.
  if (dtStatusFailed(detour->mesh->init(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA)))
    return NavError{"Detour refused the navigation mesh data"};
  // DT_TILE_FREE_DATA makes the mesh free these bytes, so keeping them here too would free them
  // twice. After a failed init they still belong to the tile.
  tile.bytes.release();
  // Has to follow init, which creates the links that the flood fill walks.
  detour->FindIslands();
  detour->query.reset(dtAllocNavMeshQuery());
  if (!detour->query ||
      dtStatusFailed(detour->query->init(detour->mesh.get(), settings.maxSearchNodes)))
    return NavError{"could not make the navigation query"};
  return NavMesh(std::move(detour), settings, tile.polygonCount);
}

NavMesh::NavMesh(std::unique_ptr<Detour> detour, const NavMeshSettings& settings, int polygonCount)
    : detour_(std::move(detour)), settings_(settings), polygonCount_(polygonCount) {}
// The moves and the destructor are defined here because unique_ptr needs the complete Detour type
// to delete it. A moved-from mesh holds null and must not be queried.
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;
NavMesh::~NavMesh() = default;

NavResult<NavPath> NavMesh::FindPath(const glm::vec3& start, const glm::vec3& end) const {
  const Detour& d = *detour_;
  const MeshPoint from = d.Nearest(start, settings_.queryExtents);
  if (!from.polygon) return NavError{"start " + Describe(start) + " is off the navigation mesh"};
  MeshPoint to = d.Nearest(end, settings_.queryExtents);
  if (!to.polygon) return NavError{"end " + Describe(end) + " is off the navigation mesh"};
  // An end on another island (inside a closed pen, on a box top) cannot be reached: aim for the
  // nearest point of the start's island instead, rather than searching the whole island for it.
  const bool reachable = d.IslandOf(to.polygon) == d.IslandOf(from.polygon);
  if (!reachable) to = d.NearestOnIsland(end, d.IslandOf(from.polygon), settings_.queryExtents);

  // Receives the polygons from start to goal in order; a longer route is cut off at this size.
  std::vector<dtPolyRef> corridor(kMaxPathPolygons);
  int corridorSize = 0;
  const dtStatus searched =
      d.query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &d.filter,
                        corridor.data(), &corridorSize, kMaxPathPolygons);
  if (dtStatusFailed(searched) || corridorSize == 0)
    return NavError{"no route from " + Describe(start) + " to " + Describe(end)};

  // A search that ran out of nodes leaves a corridor that stops short: go as far as it leads.
  NavPath path;
  const bool searchedThrough = corridor[corridorSize - 1] == to.polygon;
  // Complete needs both conditions: after a switch to the start's island the search can reach its
  // substitute goal, yet the requested end stays out of reach.
  path.complete = reachable && searchedThrough;
  glm::vec3 goal = to.position;
  // The target lies outside a shortened corridor, so the goal becomes the closest point on its
  // last polygon.
  if (!searchedThrough)
    d.query->closestPointOnPoly(corridor[corridorSize - 1], &to.position.x, &goal.x, nullptr);

  // Room for the start, the goal and a turn at each of the corridorSize - 1 crossings between
  // polygons, with one to spare.
  const int maxCorners = corridorSize + 2;
  std::vector<float> corners(3 * maxCorners);
  int cornerCount = 0;
  const dtStatus straightened =
      d.query->findStraightPath(&from.position.x, &goal.x, corridor.data(), corridorSize,
                                corners.data(), nullptr, nullptr, &cornerCount, maxCorners);
  if (dtStatusFailed(straightened) || cornerCount == 0)
    return NavError{"could not straighten the route to " + Describe(end)};
  for (int i = 0; i < cornerCount; ++i)
    path.corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
  return path;
}

NavResult<NavHit> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
  // Written as a negation so that NaN is refused too.
  if (!(maxDistance > 0)) return NavError{"the sample distance must be positive"};
  const Detour& d = *detour_;
  const MeshPoint nearest = d.Nearest(point, glm::vec3(maxDistance));
  const float distance = glm::distance(point, nearest.position);
  // The search box reaches further at its corners than maxDistance. With 2 m, a point offset by
  // 1.9 on both x and z is inside the box but about 2.69 m away, so it is refused here. If nothing
  // was found the distance means nothing, and the polygon test decides.
  if (!nearest.polygon || distance > maxDistance)
    return NavError{"no navigation mesh within " + std::to_string(maxDistance) + " m of " +
                    Describe(point)};
  return NavHit{nearest.position, distance};
}

// Slides from the snapped start towards the target and stops at the mesh border, so the result can
// fall short of the target. Unlike FindPath, it looks for no way around obstacles.
NavResult<glm::vec3> NavMesh::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to) const {
  const Detour& d = *detour_;
  const MeshPoint start = d.Nearest(from, settings_.queryExtents);
  if (!start.polygon) return NavError{Describe(from) + " is off the navigation mesh"};
  glm::vec3 reached{0.0f};
  dtPolyRef visited[kMaxVisitedPerMove];
  int visitedCount = 0;
  const dtStatus moved =
      d.query->moveAlongSurface(start.polygon, &start.position.x, &to.x, &d.filter, &reached.x,
                                visited, &visitedCount, kMaxVisitedPerMove);
  if (dtStatusFailed(moved) || visitedCount == 0)
    return NavError{"could not move along the mesh from " + Describe(from)};
  // The slide keeps the start's height; the polygon it ends in knows the surface height.
  glm::vec3 onSurface = reached;
  // The last visited polygon is the one the slide ended in. onSurface starts as a copy of reached,
  // so a failed lookup leaves the slide's own result.
  d.query->closestPointOnPoly(visited[visitedCount - 1], &reached.x, &onSurface.x, nullptr);
  return onSurface;
}

}  // namespace engine
