#pragma once
#include <memory>

#include "game/core/GameData.h"

namespace engine {
class Runtime;
}

namespace game {

// Holds the run's one player record, as an asset that no scene owns. Scene builders hand
// `record()` to every component that references the record (`GData`, `Gdata`), so all of them
// share the same object. Reached with `Runtime::current().service<GameDataAsset>()`; each runtime
// (each run, each test) has its own.
class GameDataAsset {
 public:
  explicit GameDataAsset(engine::Runtime&) : record_(std::make_shared<GameData>()) {}

  const std::shared_ptr<GameData>& record() const { return record_; }

 private:
  std::shared_ptr<GameData> record_;
};

}  // namespace game
