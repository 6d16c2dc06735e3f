/*
 * Fills a table of SDL2_mixer function pointers by looking up each name in the shared library at
 * run time. Get builds the table through Open on its first successful call and hands out the same
 * constant table afterwards, so callers reach the mixer only through its members.
 */
#include "engine/audio/MixerLibrary.h"

#include <stdexcept>
#include <string>

#include "engine/services/SharedLibrary.h"

namespace engine {
namespace {

MixerLibrary Open() {
  try {
    const SharedLibrary library(MixerLibrary::kFileName);
    MixerLibrary mix;
    library.Get("Mix_OpenAudio", mix.OpenAudio);
    library.Get("Mix_CloseAudio", mix.CloseAudio);
    library.Get("Mix_QuerySpec", mix.QuerySpec);
    library.Get("Mix_AllocateChannels", mix.AllocateChannels);
    library.Get("Mix_QuickLoad_RAW", mix.QuickLoad_RAW);
    library.Get("Mix_FreeChunk", mix.FreeChunk);
    library.Get("Mix_PlayChannel", mix.PlayChannel);
    library.Get("Mix_HaltChannel", mix.HaltChannel);
    library.Get("Mix_ExpireChannel", mix.ExpireChannel);
    library.Get("Mix_Playing", mix.Playing);
    library.Get("Mix_Volume", mix.Volume);
    library.Get("Mix_Pause", mix.Pause);
    library.Get("Mix_Resume", mix.Resume);
    return mix;
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(std::string("cannot start SDL audio: ") + e.what());
  }
}

}  // namespace

// A failed open is not kept: the next device that opens tries again.
const MixerLibrary& MixerLibrary::Get() {
  // Initialising a local static also makes threads that arrive together wait for a single Open.
  static const MixerLibrary library = Open();
  return library;
}

}  // namespace engine
