#pragma once
// The audio device of the running runtime. Until one is set it is an open
// null device on the runtime's clock, so headless runs and tests need no
// set-up; the application sets the real one at start (MakeAudioDevice).

#include <memory>

#include "platform/audio/audio_device.h"

namespace platform {

class Audio {
 public:
  // Throws ProgrammingError when no runtime is running.
  static AudioDevice& Device();
  // The device if one was set or made, else null (also without a runtime).
  static AudioDevice* FindDevice();
  // Replaces the runtime's device; the old one closes, ending its sounds.
  // The new device must be open.
  static void SetDevice(std::unique_ptr<AudioDevice> device);
};

}  // namespace platform
