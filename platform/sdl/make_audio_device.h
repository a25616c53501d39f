#pragma once
// The audio device for a run: the null device when headless; otherwise the
// SDL_mixer output, or, when no output can be opened (a machine without
// sound, a CI runner), the null device after one warning. Always open; the
// output opens on a thread of its own while the game starts, and its first
// use waits for it (deferred_audio_device.h).

#include <memory>

#include "platform/audio/audio_device.h"

namespace platform {

std::unique_ptr<AudioDevice> MakeAudioDevice(bool headless);

}  // namespace platform
