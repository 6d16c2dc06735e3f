#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

template <class Function>
void Find(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  if (!out)
    throw std::runtime_error(std::string("cannot start SDL audio: ") + MixerLibrary::kFileName +
                             " has no " + name);
}

MixerLibrary Open() {
  // Never closed: the functions are used until the process ends.
  void* library = dlopen(MixerLibrary::kFileName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    throw std::runtime_error(std::string("cannot start SDL audio: ") +
                             (reason ? reason : MixerLibrary::kFileName));
  }
  MixerLibrary mix;
  Find(library, "Mix_OpenAudio", mix.OpenAudio);
  Find(library, "Mix_CloseAudio", mix.CloseAudio);
  Find(library, "Mix_QuerySpec", mix.QuerySpec);
  Find(library, "Mix_AllocateChannels", mix.AllocateChannels);
  Find(library, "Mix_QuickLoad_RAW", mix.QuickLoad_RAW);
  Find(library, "Mix_FreeChunk", mix.FreeChunk);
  Find(library, "Mix_PlayChannel", mix.PlayChannel);
  Find(library, "Mix_HaltChannel", mix.HaltChannel);
  Find(library, "Mix_ExpireChannel", mix.ExpireChannel);
  Find(library, "Mix_Playing", mix.Playing);
  Find(library, "Mix_Volume", mix.Volume);
  Find(library, "Mix_Pause", mix.Pause);
  Find(library, "Mix_Resume", mix.Resume);
  return mix;
}

}  // namespace

// A failed open is not kept: the next device that opens tries again.
const MixerLibrary& MixerLibrary::Get() {
  static const MixerLibrary library = Open();
  return library;
}

}  // namespace engine
