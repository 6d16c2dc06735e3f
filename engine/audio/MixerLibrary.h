#pragma once
#include <SDL_mixer.h>

namespace engine {

// The SDL2_mixer functions the mixer backend uses, looked up when the sound device is first
// opened instead of linked into the game: linked, the library and the dozens of codec libraries
// it needs would be loaded and bound before the game's main, and every library loaded later (the
// GL driver's) would search their symbols too.
struct MixerLibrary {
  static constexpr const char* kFileName = "libSDL2_mixer-2.0.so.0";

  // Opens the library once per process (later calls return the same functions). Throws
  // std::runtime_error with the loader's reason when it is missing or lacks a function.
  static const MixerLibrary& Get();

  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_ExpireChannel) ExpireChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
};

}  // namespace engine
