#pragma once
// A loaded sound and the handle of one playing instance of it.
//
// Clips are made and cached by an AudioDevice (LoadClip); a backend keeps its
// decoded samples in a subclass. A source handle names one play of a clip on
// the device that started it; handles are never reused, so a handle kept
// after its sound ended (or after the device was replaced) is harmless.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class AudioClip {
 public:
  AudioClip(std::string path, std::filesystem::path file, double length_seconds)
      : path_(std::move(path)), file_(std::move(file)), length_(length_seconds) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // As the game names it, e.g. "ComResources/Audio/Click".
  const std::string& Path() const { return path_; }
  const std::filesystem::path& File() const { return file_; }
  // Playing time of one pass, in seconds.
  double Length() const { return length_; }

 private:
  std::string path_;
  std::filesystem::path file_;
  double length_;
};

// Null when the clip is missing: playing it plays nothing.
using AudioClipRef = std::shared_ptr<const AudioClip>;

struct AudioSourceHandle {
  uint64_t id = 0;  // 0: no sound

  explicit operator bool() const { return id != 0; }
  friend bool operator==(AudioSourceHandle, AudioSourceHandle) = default;
};

// Volumes are 0 … 1; anything else (NaN included) is brought into range.
inline float ClampVolume(float volume) {
  if (!(volume > 0)) return 0;
  return volume < 1 ? volume : 1;
}

}  // namespace platform
