#include "platform/sdl/make_audio_device.h"

#include <SDL.h>

#include <chrono>

#include "platform/audio/deferred_audio_device.h"
#include "platform/audio/null_audio_device.h"
#include "platform/runtime/log.h"
#include "platform/sdl/sdl_mixer_audio_device.h"
#include "platform/sdl/sdl_start_lock.h"

namespace platform {
namespace {

// A display that refuses a connection for a moment is tried for half a
// second; past this the sound output opens anyway.
constexpr std::chrono::milliseconds kLongestWaitForTheWindow{2000};

}  // namespace

std::unique_ptr<AudioDevice> MakeAudioDevice(bool headless) {
  if (!headless) {
    // A window announced to open starts SDL's video before this thread
    // does anything (sdl_start_lock.h).
    return std::make_unique<DeferredAudioDevice>([]() -> std::unique_ptr<AudioDevice> {
      WaitForAnnouncedVideoStarts(kLongestWaitForTheWindow);
      // This runs on a thread SDL did not make: what SDL keeps per thread
      // (its error text) is freed before the thread ends.
      struct ThreadStateFreed {
        ~ThreadStateFreed() { SDL_TLSCleanup(); }
      } freed;
      auto output = std::make_unique<SdlMixerAudioDevice>();
      if (output->Open()) return output;
      Log::Warning("no sound output (" + output->LastError() + "); running silent");
      return nullptr;
    });
  }
  auto silent = std::make_unique<NullAudioDevice>();
  silent->Open();
  return silent;
}

}  // namespace platform
