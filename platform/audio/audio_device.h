#pragma once
// Where sounds play: an output (SDL_mixer) or the null device, which plays
// nothing audible but keeps every source's state on a clock, so headless runs
// and tests see sounds start, pause and end as they would.
//
// Clips load by packaged path through Resources ("ComResources/Audio/Click"
// finds Click.wav or Click.ogg) and are cached by that path for the device's
// life, a missing one as missing: it is reported once on standard error and
// every later load of the path gives null again without looking.
//
// Sources: Play starts one pass (or endless passes) of a clip and gives its
// handle. A handle of a sound that ended, was stopped, or belongs to another
// device is accepted everywhere and does nothing. A paused source is not
// playing; Resume continues where it paused.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace platform {

class AudioDevice {
 public:
  AudioDevice() = default;
  virtual ~AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // True when the device is ready to play (also when it already was).
  virtual bool Open() = 0;
  // Stops every source and empties the clip cache; a closed device plays nothing.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  // The clip of a packaged path, or null when it is missing or unreadable.
  // Throws ProgrammingError while the device is closed.
  AudioClipRef LoadClip(std::string_view path);

  // Plays `clip` once, or until stopped when `loop`; null clip or a closed
  // device: no sound and an empty handle.
  virtual AudioSourceHandle Play(const AudioClipRef& clip, bool loop, float volume) = 0;
  virtual void SetVolume(AudioSourceHandle source, float volume) = 0;
  virtual void Pause(AudioSourceHandle source) = 0;
  virtual void Resume(AudioSourceHandle source) = 0;
  virtual void Stop(AudioSourceHandle source) = 0;
  virtual void StopAll() = 0;
  // Sounding now: started, not paused, not stopped, not past its end.
  virtual bool IsPlaying(AudioSourceHandle source) const = 0;
  virtual bool IsPaused(AudioSourceHandle source) const = 0;

 protected:
  // Decodes the file found for `path`; throws (ResourceError) when it cannot.
  virtual std::shared_ptr<const AudioClip> DecodeClip(const std::string& path, const std::filesystem::path& file) = 0;
  void ForgetClips() { clips_.clear(); }
  // A handle no device has given out before.
  static AudioSourceHandle NewHandle();

 private:
  // It hands its calls, decoding included, to the device it opened.
  friend class DeferredAudioDevice;

  void ReportOnce(const std::string& path, std::string_view what);

  std::map<std::string, AudioClipRef, std::less<>> clips_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
