#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/Sprite.h"

namespace engine {
class Runtime;
}

namespace content::gameplay {

// The interface's pictures drawn by code, each made once per run and shared by every scene that
// shows it: drawing them took most of a level's build, which every start and restart pays.
class PictureShelf {
 public:
  explicit PictureShelf(engine::Runtime&) {}

  std::shared_ptr<const engine::Sprite> Get(
      const std::string& key, const std::function<std::shared_ptr<const engine::Sprite>()>& make);

 private:
  std::unordered_map<std::string, std::shared_ptr<const engine::Sprite>> pictures_;
};

// engine::Sprite::Generate, once per run for each name and size (the name tells the picture);
// without a runtime it draws the picture every time.
std::shared_ptr<const engine::Sprite> GenerateOnce(
    const std::string& name, int width, int height,
    const std::function<glm::vec4(int x, int y)>& colourAt);

}  // namespace content::gameplay
