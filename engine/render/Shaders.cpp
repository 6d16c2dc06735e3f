#include "engine/render/Shaders.h"

namespace engine::shaders {

// Fog is shared by every 3D program: linear between start and end distance from the eye.
#define FOG_FUNCTION                                                        \
  "uniform vec3 uFogColour;\n"                                              \
  "uniform vec3 uFog; // start, end, enabled\n"                             \
  "float fogAmount(float d) {\n"                                            \
  "  if (uFog.z < 0.5) return 0.0;\n"                                       \
  "  return clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);\n" \
  "}\n"

// What both mesh programs read per corner and per instance, and the world normal of a corner:
// normals go through the cofactor matrix, which stays right under non-uniform scale.
#define MESH_VERTEX_INPUTS                                                             \
  "#version 330 core\n"                                                                \
  "layout(location = 0) in vec3 aPosition;\n"                                          \
  "layout(location = 1) in vec3 aNormal;\n"                                            \
  "layout(location = 2) in mat4 aWorld;\n"                                             \
  "layout(location = 6) in vec4 aColour;\n"                                            \
  "uniform mat4 uViewProjection;\n"                                                    \
  "uniform vec3 uEye;\n"                                                               \
  "vec3 worldNormal() {\n"                                                             \
  "  mat3 m = mat3(aWorld);\n"                                                         \
  "  mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));\n" \
  "  return cofactor * aNormal * (dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0);\n"       \
  "}\n"

const char* const kMeshVertex = MESH_VERTEX_INPUTS R"(
out vec3 vNormal;
out vec4 vColour;
out vec3 vWorld;
void main() {
  vec4 world = aWorld * vec4(aPosition, 1.0);
  vNormal = worldNormal();
  vColour = aColour;
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

// Flat-shaded faces have one normal, so their light is the same at every pixel and is found once
// per corner. The side the eye sees is the one it stands in front of: on a plane that holds for
// all its corners alike, so the back of a face is lit as its front would be seen from behind.
const char* const kFlatMeshVertex = MESH_VERTEX_INPUTS R"(
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
flat out vec4 vLit;  // the same at every corner of a face: nothing to interpolate
out vec3 vWorld;
void main() {
  vec4 world = aWorld * vec4(aPosition, 1.0);
  vec3 n = normalize(worldNormal());
  if (dot(n, uEye - world.xyz) < 0.0) n = -n;
  float diffuse = clamp((dot(n, uToSun) + 0.25) / 1.25, 0.0, 1.0);
  vLit = vec4(aColour.rgb * (uAmbient + uSunColour * diffuse), aColour.a);
  vWorld = world.xyz;
  gl_Position = uViewProjection * world;
}
)";

#undef MESH_VERTEX_INPUTS

const char* const kFlatMeshFragment = "#version 330 core\n" FOG_FUNCTION R"(
flat in vec4 vLit;
in vec3 vWorld;
uniform vec3 uEye;
out vec4 fragColour;
void main() {
  fragColour = vec4(mix(vLit.rgb, uFogColour, fogAmount(distance(vWorld, uEye))), vLit.a);
}
)";

// For meshes that lie wholly nearer than where fog begins.
const char* const kFlatMeshNoFogFragment = R"(#version 330 core
flat in vec4 vLit;
out vec4 fragColour;
void main() {
  fragColour = vLit;
}
)";

const char* const kMeshFragment = "#version 330 core\n" FOG_FUNCTION R"(
in vec3 vNormal;
in vec4 vColour;
in vec3 vWorld;  // distance is taken per pixel: across a large ground it is far from linear
uniform vec3 uEye;
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uAmbient;
out vec4 fragColour;
void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  // Wrapped diffuse: the side away from the sun still falls off gently.
  float diffuse = clamp((dot(n, uToSun) + 0.25) / 1.25, 0.0, 1.0);
  vec3 lit = vColour.rgb * (uAmbient + uSunColour * diffuse);
  fragColour = vec4(mix(lit, uFogColour, fogAmount(distance(vWorld, uEye))), vColour.a);
}
)";

// The sky lies on the far plane and is drawn after the opaque meshes, so only the pixels they
// leave uncovered pay for it. The view ray is found at the three corners: for a perspective or
// orthographic camera it varies linearly across the screen, so interpolating it is exact.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uSky;
uniform vec3 uHorizon;
out vec4 fragColour;
void main() {
  float up = vRay.y * inversesqrt(dot(vRay, vRay));
  fragColour = vec4(mix(uHorizon, uSky, smoothstep(0.0, 0.45, up)), 1.0);
}
)";

const char* const kShadowVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreRadius;
layout(location = 2) in float aStrength;
uniform mat4 uViewProjection;
uniform vec3 uEye;
out vec2 vLocal;
out float vStrength;
out float vDistance;
void main() {
  vec3 world = aCentreRadius.xyz + vec3(aCorner.x, 0.0, aCorner.y) * aCentreRadius.w;
  vLocal = aCorner;
  vStrength = aStrength;
  vDistance = distance(world, uEye);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kShadowFragment = "#version 330 core\n" FOG_FUNCTION R"(
in vec2 vLocal;
in float vStrength;
in float vDistance;
out vec4 fragColour;
void main() {
  float r = length(vLocal);
  float a = vStrength * (1.0 - smoothstep(0.35, 1.0, r)) * (1.0 - fogAmount(vDistance));
  fragColour = vec4(0.05, 0.06, 0.1, a);
}
)";

const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreSize;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uEye;
out vec2 vLocal;
out vec4 vColour;
out float vDistance;
void main() {
  vec3 world = aCentreSize.xyz +
               (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (0.5 * aCentreSize.w);
  vLocal = aCorner;
  vColour = aColour;
  vDistance = distance(world, uEye);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = "#version 330 core\n" FOG_FUNCTION R"(
in vec2 vLocal;
in vec4 vColour;
in float vDistance;
out vec4 fragColour;
void main() {
  float a = vColour.a * (1.0 - smoothstep(0.7, 1.0, length(vLocal)));
  if (a <= 0.0) discard;
  fragColour = vec4(mix(vColour.rgb, uFogColour, fogAmount(vDistance)), a);
}
)";

const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec2 aHalfSize;
layout(location = 5) in float aRadius;
layout(location = 6) in vec2 aRim;
uniform float uScale;
uniform vec2 uOffset;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColour;
out vec2 vLocal;
flat out vec2 vHalfSize;
flat out float vRadius;
flat out vec4 vGlyph;  // a rim's glyph in the atlas: min, max
flat out vec2 vRim;
void main() {
  vec2 ndc = (aPosition * uScale + uOffset) / uViewport * 2.0 - 1.0;
  gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
  vUv = aUv;
  vColour = aColour;
  vLocal = aLocal;
  vHalfSize = aHalfSize;
  vRadius = aRadius;
  vGlyph = vec4(aLocal, aHalfSize);
  vRim = aRim;
}
)";

// The interface's kinds of quad each have their own program, so a pixel pays only for its own
// kind: a rounded rect's distance to its edge, a picture, the font's coverage, or a text's rim.
#define UI_FRAGMENT_INPUTS    \
  "#version 330 core\n"       \
  "in vec2 vUv;\n"            \
  "in vec4 vColour;\n"        \
  "in vec2 vLocal;\n"         \
  "flat in vec2 vHalfSize;\n" \
  "flat in float vRadius;\n"  \
  "out vec4 fragColour;\n"

const char* const kUiShapeFragment = UI_FRAGMENT_INPUTS R"(
uniform float uPixel;  // one window pixel in reference pixels
void main() {
  vec2 q = abs(vLocal) - vHalfSize + vRadius;
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vRadius;
  float soft = max(vUv.x, uPixel);  // a soft edge (drop shadows) or one pixel of smoothing
  fragColour = vec4(vColour.rgb, vColour.a * clamp(0.5 - d / soft, 0.0, 1.0));
}
)";

const char* const kUiPictureFragment = UI_FRAGMENT_INPUTS R"(
uniform sampler2D uImage;
void main() {
  fragColour = texture(uImage, vUv) * vColour;
}
)";

const char* const kUiTextFragment = UI_FRAGMENT_INPUTS R"(
uniform sampler2D uFont;
void main() {
  fragColour = vec4(vColour.rgb, vColour.a * texture(uFont, vUv).r);
}
)";

// The rim is the glyph moved eight ways, each copy laid over the last: what shows of the backdrop
// is the product of what each copy leaves, found here in one pass instead of eight.
const char* const kUiTextRimFragment = UI_FRAGMENT_INPUTS R"(
flat in vec4 vGlyph;
flat in vec2 vRim;
uniform sampler2D uFont;
const float d = 0.70710678;
const vec2 kDirections[8] = vec2[8](vec2(-d, -d), vec2(0, -1), vec2(d, -d), vec2(-1, 0), vec2(1, 0),
                                    vec2(-d, d), vec2(0, 1), vec2(d, d));
void main() {
  float clear = 1.0;
  for (int i = 0; i < 8; ++i) {
    vec2 at = vUv - kDirections[i] * vRim;
    bool inside = all(greaterThanEqual(at, vGlyph.xy)) && all(lessThanEqual(at, vGlyph.zw));
    clear *= 1.0 - vColour.a * (inside ? texture(uFont, at).r : 0.0);
  }
  fragColour = vec4(vColour.rgb, 1.0 - clear);
}
)";

#undef UI_FRAGMENT_INPUTS
#undef FOG_FUNCTION

}  // namespace engine::shaders
