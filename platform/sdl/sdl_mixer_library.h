#pragma once
// SDL_mixer, loaded when a sound output opens instead of with the program: it
// brings the decoders of a dozen sound formats with libraries of their own
// (megabytes of memory and milliseconds at every start), which a machine
// without sound never uses.

#include <cstdint>

struct Mix_Chunk;
struct SDL_RWops;

namespace platform {

// The SDL_mixer functions the sound output calls (the types are checked
// against SDL_mixer.h where the library is loaded).
struct SdlMixer {
  int (*OpenAudio)(int frequency, uint16_t format, int channels, int chunk_size) = nullptr;
  void (*CloseAudio)() = nullptr;
  int (*Init)(int flags) = nullptr;
  void (*Quit)() = nullptr;
  int (*QuerySpec)(int* frequency, uint16_t* format, int* channels) = nullptr;
  int (*AllocateChannels)(int count) = nullptr;
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* source, int free_source) = nullptr;
  void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
  int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
  int (*Volume)(int channel, int volume) = nullptr;
  void (*Pause)(int channel) = nullptr;
  void (*Resume)(int channel) = nullptr;
  int (*HaltChannel)(int channel) = nullptr;
  int (*Playing)(int channel) = nullptr;
  int (*Paused)(int channel) = nullptr;
};

// Loads the library on the first call (from any thread) and keeps it; null
// when it cannot be loaded, SDL_GetError() saying why.
const SdlMixer* LoadSdlMixer();

}  // namespace platform
