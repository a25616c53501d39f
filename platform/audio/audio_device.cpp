/*
 * Loads clips through a cache in each device, leaving the decoding to the subclass, and gives out
 * the ids of source handles.
 */
#include "platform/audio/audio_device.h"

#include <atomic>
#include <exception>

#include "platform/res/resources.h"
#include "platform/runtime/failure.h"

namespace platform {

AudioClipRef AudioDevice::LoadClip(std::string_view path) {
  if (!IsOpen())
    throw ProgrammingError("audio clip \"" + std::string(path) + "\" loaded while the audio device is closed");
  if (auto found = clips_.find(path); found != clips_.end()) return found->second;
  const std::string key(path);
  AudioClipRef clip;
  if (auto file = Resources::Find(path)) {
    try {
      // A failed decode is reported and leaves clip null, so the caller gets silence instead of an
      // exception.
      clip = DecodeClip(key, *file);
    } catch (const std::exception& error) {
      ReportOnce(key, error.what());
    }
  } else {
    ReportOnce(key, "not found under " + Resources::DataRoot().string());
  }
  // Null is stored as well, so a failed path is not tried again until ForgetClips empties the
  // cache.
  clips_.emplace(key, clip);
  return clip;
}

void AudioDevice::ReportOnce(const std::string& path, std::string_view what) {
  // Kept across Close, so reopening does not repeat a report.
  if (!reported_.insert(path).second) return;
  ReportFailure("audio clip \"" + path + "\"", std::string(what) + "; it plays nothing");
}

AudioSourceHandle AudioDevice::NewHandle() {
  // One counter serves every device, which keeps ids distinct across them. The first id is 1,
  // since 0 means no sound; relaxed order is enough because only uniqueness matters.
  static std::atomic<uint64_t> last{0};
  return {last.fetch_add(1, std::memory_order_relaxed) + 1};
}

}  // namespace platform
