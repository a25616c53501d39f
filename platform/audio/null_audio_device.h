#pragma once
// The device of headless runs and tests: no output, but every source keeps
// its state on a clock in seconds, so a one-shot stops playing once its
// clip's length has passed and a paused source holds its place. Clip lengths
// come from the file headers (WAV, Ogg Vorbis or Opus).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_device.h"

namespace platform {

class NullAudioDevice final : public AudioDevice {
 public:
  using Clock = std::function<double()>;

  // On the unscaled time of the runtime current at each reading (0 without
  // one): sounds run on while the game clock is stopped, as real ones would.
  NullAudioDevice();
  explicit NullAudioDevice(Clock clock);
  ~NullAudioDevice() override;

  bool Open() override;
  void Close() override;
  bool IsOpen() const override { return open_; }

  AudioSourceHandle Play(const AudioClipRef& clip, bool loop, float volume) override;
  void SetVolume(AudioSourceHandle source, float volume) override;
  void Pause(AudioSourceHandle source) override;
  void Resume(AudioSourceHandle source) override;
  void Stop(AudioSourceHandle source) override;
  void StopAll() override;
  bool IsPlaying(AudioSourceHandle source) const override;
  bool IsPaused(AudioSourceHandle source) const override;

  // What a test may ask of a source that is playing or paused.
  struct SourceState {
    AudioSourceHandle handle;
    AudioClipRef clip;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    double position = 0;  // seconds into the current pass
  };
  // The sources playing or paused, oldest first.
  std::vector<SourceState> Sources() const;

 protected:
  std::shared_ptr<const AudioClip> DecodeClip(const std::string& path, const std::filesystem::path& file) override;

 private:
  struct Source {
    AudioClipRef clip;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    double played = 0;      // seconds played up to the last pause or resume
    double resumed_at = 0;  // clock reading when it last started sounding
  };

  double Elapsed(const Source& source) const;
  bool Ended(const Source& source) const;
  void DropEnded();
  Source* Live(AudioSourceHandle source);
  const Source* Live(AudioSourceHandle source) const;

  Clock clock_;
  bool open_ = false;
  std::map<uint64_t, Source> sources_;  // by handle id, so oldest first
};

}  // namespace platform
