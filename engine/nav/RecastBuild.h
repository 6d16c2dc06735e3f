#pragma once
#include <memory>

#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavResult.h"

namespace engine {

struct DetourBytesFree {
  void operator()(unsigned char* bytes) const;
};

// One Detour tile covering the whole geometry, ready for dtNavMesh::init.
struct DetourTileData {
  std::unique_ptr<unsigned char, DetourBytesFree> bytes;
  int size = 0;
  int polygonCount = 0;
};

// Runs the Recast pipeline (voxelise, filter, erode, partition, contours, polygons, height detail)
// and packs the result for Detour.
NavResult<DetourTileData> BuildDetourTile(const NavGeometry& geometry,
                                          const NavMeshSettings& settings);

}  // namespace engine
