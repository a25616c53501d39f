/*
 * Keeps one audio device per runtime in a service slot. Device fills an empty slot with a null
 * device on first use, while FindDevice only looks and creates nothing.
 */
#include "platform/audio/audio.h"

#include "platform/audio/null_audio_device.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

// A runtime service, so the device goes with its runtime, after its objects.
struct AudioDeviceSlot {
  std::unique_ptr<AudioDevice> device;
};

}  // namespace

AudioDevice& Audio::Device() {
  AudioDeviceSlot& slot = Runtime::Current().Service<AudioDeviceSlot>();
  if (!slot.device) {
    auto device = std::make_unique<NullAudioDevice>();
    device->Open();
    slot.device = std::move(device);
  }
  return *slot.device;
}

AudioDevice* Audio::FindDevice() {
  // Tested first, because Runtime::Current needs a running runtime.
  if (!Runtime::Exists()) return nullptr;
  AudioDeviceSlot* slot = Runtime::Current().FindService<AudioDeviceSlot>();
  return slot ? slot->device.get() : nullptr;
}

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  if (!device || !device->IsOpen()) throw ProgrammingError("Audio::SetDevice needs an open audio device");
  // The slot owns the device, so the assignment also destroys the one it replaces.
  Runtime::Current().Service<AudioDeviceSlot>().device = std::move(device);
}

}  // namespace platform
