#pragma once
// A device whose opening runs on a thread of its own, so opening the sound
// output (which may block for a long while, as SDL's ALSA start and shutdown
// do without a sound card) stays off the path to the first frame. The first
// use of the device waits for the opening to end; from then on every call
// goes to the opened device, or to a null device when none could be opened.

#include <functional>
#include <future>
#include <memory>

#include "platform/audio/audio_device.h"

namespace platform {

class DeferredAudioDevice final : public AudioDevice {
 public:
  // `open` runs on the opening thread and gives an open device, or null.
  explicit DeferredAudioDevice(std::function<std::unique_ptr<AudioDevice>()> open);
  ~DeferredAudioDevice() override;

  bool Open() override;
  void Close() override;
  bool IsOpen() const override;

  AudioSourceHandle Play(const AudioClipRef& clip, bool loop, float volume) override;
  void SetVolume(AudioSourceHandle source, float volume) override;
  void Pause(AudioSourceHandle source) override;
  void Resume(AudioSourceHandle source) override;
  void Stop(AudioSourceHandle source) override;
  void StopAll() override;
  bool IsPlaying(AudioSourceHandle source) const override;
  bool IsPaused(AudioSourceHandle source) const override;

  // The opened device (waiting for it when the opening still runs).
  AudioDevice& Opened() const;

 protected:
  std::shared_ptr<const AudioClip> DecodeClip(const std::string& path, const std::filesystem::path& file) override;

 private:
  mutable std::future<std::unique_ptr<AudioDevice>> opening_;
  mutable std::unique_ptr<AudioDevice> opened_;
  bool closed_ = false;
};

}  // namespace platform
