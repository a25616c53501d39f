#include "platform/sdl/sdl_mixer_library.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>
#include <type_traits>

namespace platform {
namespace {

// Every function of SdlMixer by its name without the library's "Mix_".
// clang-format off
#define TARNVALE_MIXER_FUNCTIONS(X) \
  X(OpenAudio) X(CloseAudio) X(Init) X(Quit) X(QuerySpec) X(AllocateChannels) X(LoadWAV_RW) \
  X(FreeChunk) X(PlayChannelTimed) X(Volume) X(Pause) X(Resume) X(HaltChannel) X(Playing) X(Paused)
// clang-format on

#define TARNVALE_SAME_TYPE(field) \
  static_assert(std::is_same_v<decltype(SdlMixer::field), decltype(&Mix_##field)>, "Mix_" #field " changed");
TARNVALE_MIXER_FUNCTIONS(TARNVALE_SAME_TYPE)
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
  bool found = true;
#define TARNVALE_FIND(field) found = found && Find(library, "Mix_" #field, mixer.field);
  TARNVALE_MIXER_FUNCTIONS(TARNVALE_FIND)
#undef TARNVALE_FIND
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
