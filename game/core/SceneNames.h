#pragma once

namespace game::scenes {

// The four scenes, by the names they are loaded with.
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kLevelSelection = "LevelSelection";
inline constexpr const char* kLoading = "Loading";
inline constexpr const char* kGamePlay = "GamePlay";

}  // namespace game::scenes
