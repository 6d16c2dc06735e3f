/*
 * Declares the shader sources as constant C strings defined in one .cpp file. A vertex source
 * pairs with a fragment source through matching in and out names: kFlatMeshVertex fits both flat
 * fragment sources, kUiVertex all four interface ones.
 */
#pragma once

namespace engine::shaders {

// GLSL 3.30 sources of the renderer's programs.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kFlatMeshVertex;
extern const char* const kFlatMeshFragment;
extern const char* const kFlatMeshNoFogFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kUiVertex;
extern const char* const kUiShapeFragment;
extern const char* const kUiPictureFragment;
extern const char* const kUiTextFragment;
extern const char* const kUiTextRimFragment;

}  // namespace engine::shaders
