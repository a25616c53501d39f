#pragma once
// Sound output through SDL_mixer. Every clip is decoded whole into a chunk
// and every source plays on a mixer channel of its own, music included (a
// looping chunk): the mixer has a single music stream, and the game needs
// pausing, volume and stopping per source alike. Channels are added when all
// are busy, so a burst of effects never silences one.
//
// One device can hold the output at a time; opening a second fails.
// SDL_mixer itself is loaded only once SDL has opened an output (sdl_mixer_library.h).

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"

namespace platform {

struct SdlMixer;

class SdlMixerAudioDevice final : public AudioDevice {
 public:
  SdlMixerAudioDevice() = default;
  ~SdlMixerAudioDevice() override;

  // False when no output can be opened (no sound device, no driver);
  // LastError() then says why.
  bool Open() override;
  void Close() override;
  bool IsOpen() const override { return session_ != 0; }
  const std::string& LastError() const { return last_error_; }

  AudioSourceHandle Play(const AudioClipRef& clip, bool loop, float volume) override;
  void SetVolume(AudioSourceHandle source, float volume) override;
  void Pause(AudioSourceHandle source) override;
  void Resume(AudioSourceHandle source) override;
  void Stop(AudioSourceHandle source) override;
  void StopAll() override;
  bool IsPlaying(AudioSourceHandle source) const override;
  bool IsPaused(AudioSourceHandle source) const override;

  // Mixer channels allocated now (they grow with the sounds at once).
  int ChannelCount() const { return static_cast<int>(channel_owner_.size()); }

 protected:
  std::shared_ptr<const AudioClip> DecodeClip(const std::string& path, const std::filesystem::path& file) override;

 private:
  int FreeChannel();
  // The channel still carrying `source`, or -1 once the channel has moved on.
  int ChannelOf(AudioSourceHandle source) const;

  const SdlMixer* mixer_ = nullptr;  // loaded once an output opens
  uint64_t session_ = 0;             // which opening of the output; 0 while closed
  int frequency_ = 0;
  int bytes_per_frame_ = 0;
  std::string last_error_;
  std::vector<uint64_t> channel_owner_;           // source id per channel
  std::unordered_map<uint64_t, int> channel_of_;  // source id -> channel
};

}  // namespace platform
