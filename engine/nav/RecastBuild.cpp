#include "engine/nav/RecastBuild.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine {

void DetourBytesFree::operator()(unsigned char* bytes) const {
  dtFree(bytes);
}

namespace {

// Keeps Recast's error lines so a failed build can say why.
class RecastLog : public rcContext {
 public:
  RecastLog() : rcContext(true) { enableTimer(false); }
  std::string Describe(const std::string& step) const {
    return errors_.empty() ? step + " failed" : step + " failed: " + errors_;
  }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int len) override {
    if (category != RC_LOG_ERROR) return;
    if (!errors_.empty()) errors_ += "; ";
    errors_.append(msg, static_cast<size_t>(len));
  }

 private:
  std::string errors_;
};

struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

constexpr unsigned short kWalkableFlag = 1;
// 4096 x 4096: Detour stores vertices as 16-bit cell coordinates, and the build time and memory
// grow with the cell count.
constexpr long long kMaxGridCells = 4096LL * 4096LL;

std::string CheckSettings(const NavMeshSettings& s) {
  if (!(s.cellSize > 0) || !(s.cellHeight > 0)) return "cell size and height must be positive";
  if (!(s.agentRadius >= 0) || !(s.agentHeight > 0) || !(s.agentMaxClimb >= 0))
    return "agent radius and climb must not be negative, and its height must be positive";
  if (!(s.agentMaxSlope >= 0 && s.agentMaxSlope < 90)) return "max slope must be in [0, 90)";
  if (s.detailSampleDistance != 0 && !(s.detailSampleDistance >= 0.9f * s.cellSize))
    return "the detail sample distance must be 0 (none) or at least 0.9 cells";
  if (s.maxVertsPerPoly < 3 || s.maxVertsPerPoly > DT_VERTS_PER_POLYGON)
    return "vertices per polygon must be in [3, " + std::to_string(DT_VERTS_PER_POLYGON) + "]";
  return {};
}

std::string CheckGeometry(const NavGeometry& g) {
  if (g.indices.empty()) return "no triangles to build from";
  if (g.indices.size() % 3 != 0) return "index count is not a multiple of three";
  for (int index : g.indices)
    if (index < 0 || static_cast<size_t>(index) >= g.vertices.size())
      return "triangle index " + std::to_string(index) + " is out of range";
  return {};
}

float HeightNudge(const rcConfig& cfg) {
  return 0.01f * cfg.ch;
}

rcConfig MakeConfig(const NavGeometry& g, const NavMeshSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = s.maxSimplificationError;
  const float cellArea = s.cellSize * s.cellSize;
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / cellArea);
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / cellArea);
  cfg.maxVertsPerPoly = s.maxVertsPerPoly;
  cfg.detailSampleDist = s.detailSampleDistance;
  cfg.detailSampleMaxError = s.detailSampleMaxError;
  rcCalcBounds(&g.vertices[0].x, static_cast<int>(g.vertices.size()), cfg.bmin, cfg.bmax);
  // A cell of margin all round: flat or edge-on geometry would otherwise give an empty grid, into
  // which Recast rasterises out of bounds.
  for (int axis : {0, 2}) {
    cfg.bmin[axis] -= cfg.cs;
    cfg.bmax[axis] += cfg.cs;
  }
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Recast rounds surface heights up to whole cells. Heights such as 0.3 m land a hair above a
  // cell boundary in floating point and would round a whole cell too high; a grid raised by a
  // hundredth of a cell absorbs that noise (and PackForDetour lowers the result again).
  cfg.bmin[1] += HeightNudge(cfg);
  return cfg;
}

// Recast keeps only surfaces, so the floor inside a box (a barn standing on the ground) would stay
// walkable behind its walls. Spans whose surface lies inside a solid are closed off here; a box's
// own top (and anything within half a cell under it) stays open.
void CloseBuriedSpans(const std::vector<NavBox>& solids, const rcConfig& cfg,
                      rcCompactHeightfield& chf) {
  for (const NavBox& box : solids) {
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& c : box.Corners()) {
      lo = glm::min(lo, c);
      hi = glm::max(hi, c);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - cfg.bmin[0]) / cfg.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.z - cfg.bmin[2]) / cfg.cs)));
    const int x1 =
        std::min(chf.width - 1, static_cast<int>(std::floor((hi.x - cfg.bmin[0]) / cfg.cs)));
    const int z1 =
        std::min(chf.height - 1, static_cast<int>(std::floor((hi.z - cfg.bmin[2]) / cfg.cs)));
    const BoxInterior interior(box, cfg.ch, 0.5f * cfg.ch);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        const rcCompactCell& cell = chf.cells[x + z * chf.width];
        const unsigned first = cell.index, end = first + static_cast<unsigned>(cell.count);
        for (unsigned i = first; i < end; ++i) {
          const glm::vec3 surface(cfg.bmin[0] + (x + 0.5f) * cfg.cs,
                                  cfg.bmin[1] + chf.spans[i].y * cfg.ch,
                                  cfg.bmin[2] + (z + 0.5f) * cfg.cs);
          if (interior.Contains(surface)) chf.areas[i] = RC_NULL_AREA;
        }
      }
  }
}

// Faces that look down from the very bottom of the geometry (the underside of the ground) have
// nothing beneath them to block, yet cost as much to rasterise as the floor itself. Drops them,
// compacting `areas` to match the triangles kept.
std::vector<int> WithoutFacesOnTheFloor(const NavGeometry& g, const rcConfig& cfg,
                                        std::vector<unsigned char>& areas) {
  const float floor = cfg.bmin[1] + 0.5f * cfg.ch;
  std::vector<int> kept;
  kept.reserve(g.indices.size());
  size_t keptCount = 0;
  for (size_t t = 0; t < g.triangleCount(); ++t) {
    const glm::vec3& a = g.vertices[g.indices[3 * t]];
    const glm::vec3& b = g.vertices[g.indices[3 * t + 1]];
    const glm::vec3& c = g.vertices[g.indices[3 * t + 2]];
    const bool facesDown = glm::cross(b - a, c - a).y < 0;
    if (facesDown && std::max({a.y, b.y, c.y}) <= floor) continue;
    kept.insert(kept.end(), {g.indices[3 * t], g.indices[3 * t + 1], g.indices[3 * t + 2]});
    areas[keptCount++] = areas[t];
  }
  areas.resize(keptCount);
  return kept;
}

bool BuildRegions(RecastLog& log, const NavMeshSettings& s, const rcConfig& cfg,
                  rcCompactHeightfield& chf) {
  switch (s.partition) {
    case NavMeshSettings::Partition::Watershed:
      return rcBuildDistanceField(&log, chf) &&
             rcBuildRegions(&log, chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
    case NavMeshSettings::Partition::Monotone:
      return rcBuildRegionsMonotone(&log, chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
  }
  return false;
}

NavResult<DetourTileData> PackForDetour(const rcPolyMesh& pmesh, const rcPolyMeshDetail* dmesh,
                                        const rcConfig& cfg, const NavMeshSettings& s) {
  dtNavMeshCreateParams params{};
  params.verts = pmesh.verts;
  params.vertCount = pmesh.nverts;
  params.polys = pmesh.polys;
  params.polyAreas = pmesh.areas;
  params.polyFlags = pmesh.flags;
  params.polyCount = pmesh.npolys;
  params.nvp = pmesh.nvp;
  if (dmesh) {
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
  }
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, pmesh.bmin);
  rcVcopy(params.bmax, pmesh.bmax);
  params.bmin[1] -= HeightNudge(cfg);  // polygon heights are cells above this
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* bytes = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &bytes, &size))
    return NavError{"packing the navigation mesh failed (" + std::to_string(pmesh.nverts) +
                    " vertices, " + std::to_string(pmesh.npolys) + " polygons)"};
  DetourTileData tile;
  tile.bytes.reset(bytes);
  tile.size = size;
  tile.polygonCount = pmesh.npolys;
  return tile;
}

// Voxelises the surfaces that face up steeply enough to walk on as floor and everything else as
// blocking, drops what an agent cannot stand in, and keeps the open spans with their neighbours.
NavResult<RecastPtr<rcCompactHeightfield>> Voxelise(const NavGeometry& geometry,
                                                    const rcConfig& cfg,
                                                    const NavMeshSettings& settings,
                                                    RecastLog& log) {
  const float* verts = &geometry.vertices[0].x;
  const int vertCount = static_cast<int>(geometry.vertices.size());
  const int triCount = static_cast<int>(geometry.triangleCount());

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&log, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return NavError{log.Describe("making the " + std::to_string(cfg.width) + "x" +
                                 std::to_string(cfg.height) + " heightfield")};
  std::vector<unsigned char> areas(triCount, RC_NULL_AREA);
  rcMarkWalkableTriangles(&log, cfg.walkableSlopeAngle, verts, vertCount, geometry.indices.data(),
                          triCount, areas.data());
  const std::vector<int> kept = WithoutFacesOnTheFloor(geometry, cfg, areas);
  if (!rcRasterizeTriangles(&log, verts, vertCount, kept.data(), areas.data(),
                            static_cast<int>(kept.size() / 3), *solid, cfg.walkableClimb))
    return NavError{log.Describe("rasterising the triangles")};

  rcFilterLowHangingWalkableObstacles(&log, cfg.walkableClimb, *solid);
  if (settings.filterLedges)
    rcFilterLedgeSpans(&log, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&log, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield());
  if (!open ||
      !rcBuildCompactHeightfield(&log, cfg.walkableHeight, cfg.walkableClimb, *solid, *open))
    return NavError{log.Describe("compacting the heightfield")};
  return open;
}

// Turns the walkable spans into convex polygons, and the height detail when asked for.
struct Polygons {
  RecastPtr<rcPolyMesh> mesh;
  RecastPtr<rcPolyMeshDetail> detail;  // empty: Detour triangulates the polygons themselves
};
NavResult<Polygons> Polygonise(rcCompactHeightfield& open, const rcConfig& cfg, RecastLog& log) {
  RecastPtr<rcContourSet> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&log, open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return NavError{log.Describe("tracing contours")};
  Polygons polygons;
  polygons.mesh.reset(rcAllocPolyMesh());
  if (!polygons.mesh || !rcBuildPolyMesh(&log, *contours, cfg.maxVertsPerPoly, *polygons.mesh))
    return NavError{log.Describe("building polygons")};
  if (polygons.mesh->npolys == 0)
    return NavError{"the geometry has no walkable surface for this agent"};
  for (int i = 0; i < polygons.mesh->npolys; ++i)
    polygons.mesh->flags[i] = polygons.mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

  if (cfg.detailSampleDist > 0) {
    polygons.detail.reset(rcAllocPolyMeshDetail());
    if (!polygons.detail || !rcBuildPolyMeshDetail(&log, *polygons.mesh, open, cfg.detailSampleDist,
                                                   cfg.detailSampleMaxError, *polygons.detail))
      return NavError{log.Describe("building the height detail")};
    // Recast lifts the detail surface one cell above the polygons it details; the path corners
    // come from the polygons, so bring the detail back down to keep all answers at one height.
    rcPolyMeshDetail& detail = *polygons.detail;
    for (int i = 0; i < detail.nverts; ++i) detail.verts[3 * i + 1] -= cfg.ch + HeightNudge(cfg);
  }
  return polygons;
}

}  // namespace

NavResult<DetourTileData> BuildDetourTile(const NavGeometry& geometry,
                                          const NavMeshSettings& settings) {
  if (std::string problem = CheckSettings(settings); !problem.empty())
    return NavError{"bad navigation settings: " + problem};
  if (std::string problem = CheckGeometry(geometry); !problem.empty())
    return NavError{"bad navigation geometry: " + problem};
  const rcConfig cfg = MakeConfig(geometry, settings);
  if (static_cast<long long>(cfg.width) * cfg.height > kMaxGridCells)
    return NavError{"the geometry spans " + std::to_string(cfg.width) + "x" +
                    std::to_string(cfg.height) + " cells, more than " +
                    std::to_string(kMaxGridCells) + ": use a larger cell size"};

  RecastLog log;
  auto voxels = Voxelise(geometry, cfg, settings, log);
  if (!voxels) return NavError{voxels.error()};
  RecastPtr<rcCompactHeightfield> open = std::move(voxels).value();

  CloseBuriedSpans(geometry.solids, cfg, *open);
  if (!rcErodeWalkableArea(&log, cfg.walkableRadius, *open))
    return NavError{log.Describe("shrinking the walkable area by the agent radius")};
  if (!BuildRegions(log, settings, cfg, *open))
    return NavError{log.Describe("partitioning the walkable area")};

  auto polygons = Polygonise(*open, cfg, log);
  if (!polygons) return NavError{polygons.error()};
  return PackForDetour(*polygons->mesh, polygons->detail.get(), cfg, settings);
}

}  // namespace engine
