#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/audio/AudioClipsSource.h"
#include "game/core/LevelSetting.h"

namespace game {

class MonetizationManager;

// What every level component asks of the run: the level number, the level's entry, sounds, the
// save and the ad manager. Each goes through the published instance of its owner.

// The game manager's levelSelected. Throws std::logic_error when the run has no game manager:
// the gameplay scene cannot be played without one.
int32_t CurrentLevelNumber();

// The level director's entry for the current level; nullptr when there is no director or its
// level list has no entry for that number.
const LevelSetting* CurrentLevelSetting();

// The level has no entry after it in the director's level list (the game's last level). Without a
// director every level counts as the last, so the next-level button leads back to the menu.
bool IsLastLevel(int32_t level);

// Plays a clip of the scene's clip catalogue on the effects channel, or as the level music. Without
// a catalogue or a sound manager nothing plays.
void PlayEffect(engine::AudioClipPtr AudioClipsSource::*clip);
void PlayBackgroundMusic(engine::AudioClipPtr AudioClipsSource::*clip);

// The in-level panels' win panel, and their mission objective line; nothing without the panels.
void OpenWinPanel();
void SetMissionObjective(const std::string& text);

// Saves the player record through the cloud profile, when there is one.
void SendGameData();

// The published ad manager, or nullptr.
MonetizationManager* AdManager();

}  // namespace game
