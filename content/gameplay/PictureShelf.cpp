/*
 * Hands out generated sprites by name and size, so a repeated request gets the first sprite back.
 */
#include "content/gameplay/PictureShelf.h"

#include "engine/core/Runtime.h"

namespace content::gameplay {

std::shared_ptr<const engine::Sprite> PictureShelf::Get(
    const std::string& key, const std::function<std::shared_ptr<const engine::Sprite>()>& make) {
  auto& kept = pictures_[key];
  // A null result is not taken as an answer: the next request for that key calls make again.
  if (!kept) kept = make();
  return kept;
}

std::shared_ptr<const engine::Sprite> GenerateOnce(
    const std::string& name, int width, int height,
    const std::function<glm::vec4(int x, int y)>& colourAt) {
  auto make = [&] { return engine::Sprite::Generate(name, width, height, colourAt); };
  engine::Runtime* runtime = engine::Runtime::currentOrNull();
  if (!runtime) return make();
  // For example "CrossHair@64x64"; colourAt is not in the key.
  const std::string key = name + "@" + std::to_string(width) + "x" + std::to_string(height);
  return runtime->service<PictureShelf>().Get(key, make);
}

}  // namespace content::gameplay
