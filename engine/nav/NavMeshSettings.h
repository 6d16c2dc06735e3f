#pragma once
#include <glm/vec3.hpp>

namespace engine {

// How the walkable surface is voxelised and who walks on it. Lengths in metres, angles in degrees.
struct NavMeshSettings {
  enum class Partition { Watershed, Monotone };

  // Voxel grid. The cell size bounds how narrow a gap or how small an obstacle the mesh resolves;
  // the build time grows with the number of cells (0.3 m: a 200 m farm builds in about 100 ms).
  float cellSize = 0.3f;
  float cellHeight = 0.1f;

  // The agent the mesh is built for: the surface is shrunk by its radius (rounded up to whole
  // cells), spans lower than its height are dropped, steps up to maxClimb and slopes up to
  // maxSlope are walkable.
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;
  // Also close the rim of every drop higher than maxClimb. The radius shrink already keeps agents
  // off the edges of box tops and floors, so this costs time for little.
  bool filterLedges = false;

  // Monotone partitioning is the fastest; watershed gives rounder polygons at about twice the
  // build time.
  Partition partition = Partition::Monotone;
  float minRegionArea = 1.0f;     // m²: islands smaller than this are dropped
  float mergeRegionArea = 10.0f;  // m²: regions smaller than this merge into a neighbour
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;  // cells
  int maxVertsPerPoly = 6;
  // Height detail: spacing of extra surface samples inside each polygon (at least 0.9 cells), or
  // 0 for none: then the polygons' corners alone give the height, and a low step that shares a
  // polygon with the floor around it reads as flat.
  float detailSampleDistance = 1.8f;
  float detailSampleMaxError = 0.1f;

  // Path search: A* node budget, and how far from a query point to look for the mesh.
  int maxSearchNodes = 4096;
  glm::vec3 queryExtents{2.0f, 4.0f, 2.0f};
};

}  // namespace engine
