/*
 * Builds synthetic frame content for the renderer: scattered primitives, a grid of interface
 * elements and a camera. Each function fills its own part of a frame that the caller owns, so they
 * can be called in whatever order and mix suits. The meshes draw their randomness from the
 * caller's generator, while the interface and camera are fixed, so equal seeding gives the same
 * frame within one build.
 */
#pragma once
#include <glm/gtc/matrix_transform.hpp>
#include <random>
#include <string>

#include "engine/render/RenderFrame.h"

namespace engine::bench {

// A farm-sized frame: primitives scattered over a 200 m square around the camera, and an interface
// of panels, buttons, pictures and labels.
inline void FillMeshes(RenderFrame& frame, int count, std::mt19937& random) {
  std::uniform_real_distribution<float> spread(-100.0f, 100.0f), size(0.2f, 3.0f), hue(0.0f, 1.0f);
  for (int i = 0; i < count; ++i) {
    glm::mat4 world =
        glm::translate(glm::mat4(1.0f), {spread(random), size(random), spread(random)});
    // 6.28 is about a full turn in radians, so the 0 to 1 range of hue serves here as a random
    // fraction of a turn about the vertical axis.
    world = glm::rotate(world, hue(random) * 6.28f, glm::vec3(0, 1, 0));
    world = glm::scale(world, glm::vec3(size(random), size(random), size(random)));
    // The index, not chance, sets the mix: every third mesh is smooth and every fiftieth has alpha
    // 0.5, so 1000 meshes hold 20 half-transparent ones.
    frame.meshes.push_back({PrimitiveKind(i % kPrimitiveKindCount),
                            i % 3 ? Shading::Flat : Shading::Smooth,
                            world,
                            {hue(random), hue(random), hue(random), i % 50 ? 1.0f : 0.5f}});
  }
}

inline void FillInterface(RenderFrame& frame, int count,
                          const std::shared_ptr<const RgbaImage>& picture) {
  for (int i = 0; i < count; ++i) {
    // Ten columns by twelve rows, then the grid starts over: element 125 lands at column 5, row 0,
    // on top of element 5.
    const glm::vec2 at(float(i % 10) * 120.0f, float(i / 10 % 12) * 58.0f);
    const UiRect rect{at, at + glm::vec2(110, 50)};
    switch (i % 4) {
      case 0:
        frame.Add(UiRoundedRect{rect, {0.9f, 0.6f, 0.2f, 1}, 12, i % 8 == 0});
        break;
      case 1:
        frame.Add(UiImage{rect, picture, {1, 1, 1, 1}});
        break;
      default: {
        UiText text;
        text.text = i % 4 == 2 ? "Coins: 1250" : "Collect the eggs before sunset";
        text.rect = rect;
        text.size = 18.0f + float(i % 3) * 8.0f;
        text.align = TextAlign::Centre;
        text.verticalAlign = TextVerticalAlign::Middle;
        frame.Add(text);
      }
    }
  }
}

inline void SetCamera(RenderFrame& frame) {
  frame.camera.view =
      glm::lookAt(glm::vec3(0, 1.7f, 0), glm::vec3(0, 1.5f, 10), glm::vec3(0, 1, 0));
  frame.camera.projection = glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 1000.0f);
}

}  // namespace engine::bench
