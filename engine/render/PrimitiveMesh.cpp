/*
 * Builds the unit primitives as indexed triangles. Round shapes are profiles that Lathe spins
 * around the Y axis, while the box and plane are made from their corners. All of them pass their
 * faces through AddTriangle, which settles the winding from the vertex normals, so normals must be
 * right before triangles are added. For flat shading of round shapes, Facet then rebuilds the
 * finished mesh with separate vertices per triangle, relying on that winding.
 */
#include "engine/render/PrimitiveMesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// How finely round shapes are cut, per detail: segments around the axis, and steps over half a
// turn of a sphere's profile. Multiples of four keep the widest points on the axes.
struct Fineness {
  int segments;
  int sphereSteps;
};
// Indexed by MeshDetail, from Full to Low. The sphere steps must stay even because Capsule gives
// half of them to each cap: 10 becomes 5 and 5.
constexpr Fineness kFineness[kMeshDetailCount] = {{16, 10}, {8, 6}, {4, 4}};

// A point of a profile that is spun around the Y axis: radius, height and the outward normal in
// the (radius, height) plane.
struct ProfilePoint {
  float radius;
  float y;
  glm::vec2 normal;
};
// Points of one strip are joined smoothly; separate strips meet at a hard edge.
using Strip = std::vector<ProfilePoint>;

// Callers may give the corners in either order: if the face's cross product points against the
// summed vertex normals, two corners are swapped.
void AddTriangle(MeshData& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const glm::vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position,
                  pc = mesh.vertices[c].position;
  const glm::vec3 face = glm::cross(pb - pa, pc - pa);
  // A triangle without area has no direction to orient, and Facet would later normalize a zero
  // vector for it.
  if (glm::length(face) < 1e-7f) return;  // the pinched quads at poles and apexes
  const glm::vec3 outward =
      mesh.vertices[a].normal + mesh.vertices[b].normal + mesh.vertices[c].normal;
  if (glm::dot(face, outward) >= 0.0f)
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  else
    mesh.indices.insert(mesh.indices.end(), {a, c, b});
}

// Each profile point becomes a ring of segments + 1 vertices, and neighbouring rings are joined by
// two triangles per segment. A Full sphere has 11 rings of 17 vertices, or 187, and 320 triangles
// less the 32 pinched ones at the poles, which leaves 288.
MeshData Lathe(const std::vector<Strip>& strips, int segments) {
  MeshData mesh;
  for (const Strip& strip : strips) {
    // Each strip starts its own vertices, so where two strips meet the positions coincide but the
    // normals differ, giving the hard edge.
    const uint32_t base = uint32_t(mesh.vertices.size());
    const int ring = segments + 1;  // the seam vertex is repeated
    for (const ProfilePoint& p : strip) {
      for (int s = 0; s < ring; ++s) {
        const float angle = glm::two_pi<float>() * float(s) / float(segments);
        const glm::vec3 around{std::sin(angle), 0.0f, std::cos(angle)};
        mesh.vertices.push_back(
            {around * p.radius + glm::vec3(0, p.y, 0),
             glm::normalize(around * p.normal.x + glm::vec3(0, p.normal.y, 0))});
      }
    }
    for (size_t row = 0; row + 1 < strip.size(); ++row) {
      for (int s = 0; s < segments; ++s) {
        // a and b are neighbours on one ring, c and d the points below them on the next row.
        // Because the seam vertex is repeated, a + 1 is valid even for the last segment.
        const uint32_t a = base + uint32_t(row * ring + s), b = a + 1;
        const uint32_t c = a + ring, d = c + 1;
        AddTriangle(mesh, a, c, b);
        AddTriangle(mesh, b, c, d);
      }
    }
  }
  return mesh;
}

// The profile runs from the axis to the rim; up is 1 for a face looking up and -1 for one looking
// down.
Strip Disc(float y, float up) {
  return {{0.0f, y, {0.0f, up}}, {0.5f, y, {0.0f, up}}};
}

// Angles are measured from +Y, so 0 is the top, half a turn the bottom. Both ends are included,
// making steps + 1 points.
Strip Arc(float centreY, float fromAngle, float toAngle, int steps) {
  Strip strip;
  for (int i = 0; i <= steps; ++i) {
    const float a = fromAngle + (toAngle - fromAngle) * float(i) / steps;
    const glm::vec2 n{std::sin(a), std::cos(a)};
    strip.push_back({0.5f * n.x, centreY + 0.5f * n.y, n});
  }
  return strip;
}

MeshData Sphere(Fineness f) {
  return Lathe({Arc(0.0f, 0.0f, glm::pi<float>(), f.sphereSteps)}, f.segments);
}

MeshData Cylinder(Fineness f) {
  return Lathe(
      {Disc(1.0f, 1.0f), {{0.5f, 1.0f, {1, 0}}, {0.5f, -1.0f, {1, 0}}}, Disc(-1.0f, -1.0f)},
      f.segments);
}

// The caps end and begin at radius 0.5 with the same sideways normal, so joining them into one
// strip makes the straight wall between y = 0.5 and -0.5 without a visible edge.
MeshData Capsule(Fineness f) {
  Strip strip = Arc(0.5f, 0.0f, glm::half_pi<float>(), f.sphereSteps / 2);
  Strip lower = Arc(-0.5f, glm::half_pi<float>(), glm::pi<float>(), f.sphereSteps / 2);
  strip.insert(strip.end(), lower.begin(), lower.end());
  return Lathe({strip}, f.segments);
}

MeshData Cone(Fineness f) {
  // The side falls along (0.5, -1) in the profile plane, and (1, 0.5) is perpendicular to it: 0.5
  // - 0.5 = 0.
  const glm::vec2 side = glm::normalize(glm::vec2(1.0f, 0.5f));
  return Lathe({{{0.0f, 0.5f, side}, {0.5f, -0.5f, side}}, Disc(-0.5f, -1.0f)}, f.segments);
}

MeshData Box() {
  MeshData mesh;
  const glm::vec3 normals[6] = {{1, 0, 0},  {-1, 0, 0}, {0, 1, 0},
                                {0, -1, 0}, {0, 0, 1},  {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    // Two axes spanning the face, chosen so that u × v = n (counter-clockwise from outside).
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);
    const uint32_t base = uint32_t(mesh.vertices.size());
    for (glm::vec2 corner :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
      mesh.vertices.push_back({0.5f * (n + corner.x * u + corner.y * v), n});
    AddTriangle(mesh, base, base + 1, base + 2);
    AddTriangle(mesh, base, base + 2, base + 3);
  }
  return mesh;
}

MeshData Plane() {
  MeshData mesh;
  for (glm::vec2 c : {glm::vec2(-5, -5), glm::vec2(5, -5), glm::vec2(5, 5), glm::vec2(-5, 5)})
    mesh.vertices.push_back({{c.x, 0.0f, c.y}, {0, 1, 0}});
  // These corners turn the wrong way for +Y: the first triangle's cross product is (0, -100, 0),
  // so AddTriangle swaps two of them.
  AddTriangle(mesh, 0, 1, 2);
  AddTriangle(mesh, 0, 2, 3);
  return mesh;
}

MeshData Facet(const MeshData& smooth) {
  MeshData flat;
  flat.vertices.reserve(smooth.indices.size());
  for (size_t i = 0; i + 2 < smooth.indices.size(); i += 3) {
    const glm::vec3 a = smooth.vertices[smooth.indices[i]].position;
    const glm::vec3 b = smooth.vertices[smooth.indices[i + 1]].position;
    const glm::vec3 c = smooth.vertices[smooth.indices[i + 2]].position;
    // The cross product points outward only because AddTriangle has already ordered the corners.
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    for (glm::vec3 p : {a, b, c}) {
      flat.indices.push_back(uint32_t(flat.vertices.size()));
      flat.vertices.push_back({p, n});
    }
  }
  return flat;
}

}  // namespace

// Cube and Plane return before detail and shading are looked at; a kind not named in the chain
// below ends up as a cone.
MeshData MakePrimitiveMesh(PrimitiveKind kind, Shading shading, MeshDetail detail) {
  switch (kind) {
    case PrimitiveKind::Cube:
      return Box();
    case PrimitiveKind::Plane:
      return Plane();
    default:
      break;
  }
  const Fineness f = kFineness[int(detail)];
  MeshData smooth = kind == PrimitiveKind::Sphere     ? Sphere(f)
                    : kind == PrimitiveKind::Cylinder ? Cylinder(f)
                    : kind == PrimitiveKind::Capsule  ? Capsule(f)
                                                      : Cone(f);
  return shading == Shading::Smooth ? smooth : Facet(smooth);
}

}  // namespace engine
