#include "platform/sdl/sdl_mixer_library.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <type_traits>

namespace platform {
namespace {

#define TARNVALE_SAME_TYPE(field, function) \
  static_assert(std::is_same_v<decltype(SdlMixer::field), decltype(&function)>, #function " changed")
TARNVALE_SAME_TYPE(OpenAudio, Mix_OpenAudio);
TARNVALE_SAME_TYPE(CloseAudio, Mix_CloseAudio);
TARNVALE_SAME_TYPE(Init, Mix_Init);
TARNVALE_SAME_TYPE(Quit, Mix_Quit);
TARNVALE_SAME_TYPE(QuerySpec, Mix_QuerySpec);
TARNVALE_SAME_TYPE(AllocateChannels, Mix_AllocateChannels);
TARNVALE_SAME_TYPE(LoadWAV_RW, Mix_LoadWAV_RW);
TARNVALE_SAME_TYPE(FreeChunk, Mix_FreeChunk);
TARNVALE_SAME_TYPE(PlayChannelTimed, Mix_PlayChannelTimed);
TARNVALE_SAME_TYPE(Volume, Mix_Volume);
TARNVALE_SAME_TYPE(Pause, Mix_Pause);
TARNVALE_SAME_TYPE(Resume, Mix_Resume);
TARNVALE_SAME_TYPE(HaltChannel, Mix_HaltChannel);
TARNVALE_SAME_TYPE(Playing, Mix_Playing);
TARNVALE_SAME_TYPE(Paused, Mix_Paused);
#undef TARNVALE_SAME_TYPE

// The names it has on desktop Linux and on Android.
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  return function != nullptr;
}

std::optional<SdlMixer> Load() {
  void* library = nullptr;
  for (const char* name : kLibraryNames) {
    if ((library = SDL_LoadObject(name))) break;
  }
  if (!library) return std::nullopt;
  SdlMixer mixer;
  const bool found = Find(library, "Mix_OpenAudio", mixer.OpenAudio) &&
                     Find(library, "Mix_CloseAudio", mixer.CloseAudio) && Find(library, "Mix_Init", mixer.Init) &&
                     Find(library, "Mix_Quit", mixer.Quit) && Find(library, "Mix_QuerySpec", mixer.QuerySpec) &&
                     Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                     Find(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
                     Find(library, "Mix_FreeChunk", mixer.FreeChunk) &&
                     Find(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) &&
                     Find(library, "Mix_Volume", mixer.Volume) && Find(library, "Mix_Pause", mixer.Pause) &&
                     Find(library, "Mix_Resume", mixer.Resume) && Find(library, "Mix_HaltChannel", mixer.HaltChannel) &&
                     Find(library, "Mix_Playing", mixer.Playing) && Find(library, "Mix_Paused", mixer.Paused);
  if (!found) {
    SDL_UnloadObject(library);
    return std::nullopt;
  }
  return mixer;  // the library stays loaded for the program's life
}

}  // namespace

const SdlMixer* LoadSdlMixer() {
  static const std::optional<SdlMixer> mixer = Load();
  return mixer ? &*mixer : nullptr;
}

}  // namespace platform
