#pragma once
#include <glm/vec3.hpp>

namespace engine {

// How the walkable surface is voxelised and who walks on it. Lengths in metres, angles in degrees.
struct NavMeshSettings {
  enum class Partition { Watershed, Monotone, Layers };

  // Voxel grid. The cell size bounds how narrow a gap or how small an obstacle the mesh resolves.
  float cellSize = 0.25f;
  float cellHeight = 0.1f;

  // The agent the mesh is built for: the surface is shrunk by its radius, spans lower than its
  // height are dropped, steps up to maxClimb and slopes up to maxSlope are walkable.
  float agentRadius = 0.4f;
  float agentHeight = 1.8f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45.0f;

  // Monotone partitioning is the fastest; watershed gives the best polygons for big open floors.
  Partition partition = Partition::Monotone;
  float minRegionArea = 1.0f;     // m²: islands smaller than this are dropped
  float mergeRegionArea = 10.0f;  // m²: regions smaller than this merge into a neighbour
  float maxEdgeLength = 12.0f;
  float maxSimplificationError = 1.3f;  // cells
  int maxVertsPerPoly = 6;
  // Height detail: spacing of the surface samples (at least 0.9 cells: this Recast build crashes
  // when sampling is switched off) and the height error they may leave.
  float detailSampleDistance = 2.0f;
  float detailSampleMaxError = 0.1f;

  // Path search: A* node budget, and how far from a query point to look for the mesh.
  int maxSearchNodes = 4096;
  glm::vec3 queryExtents{2.0f, 4.0f, 2.0f};
};

}  // namespace engine
