/*
 * Puts a device that is still being opened behind the normal device calls. The constructor starts
 * the opener as an async task, and the calls that need a real device go through Opened(), which
 * collects the result once and keeps it in opened_, so the first of them may block. Open and
 * IsOpen read only closed_ and do not wait. Nothing here locks, so calls have to come from one
 * thread at a time.
 */
#include "platform/audio/deferred_audio_device.h"

#include <exception>
#include <utility>

#include "platform/audio/null_audio_device.h"
#include "platform/runtime/log.h"

namespace platform {

DeferredAudioDevice::DeferredAudioDevice(std::function<std::unique_ptr<AudioDevice>()> open)
    : opening_(std::async(std::launch::async, std::move(open))) {}

DeferredAudioDevice::~DeferredAudioDevice() { Close(); }

AudioDevice& DeferredAudioDevice::Opened() const {
  // The future is valid until get() takes its result, even when get() throws, so this block
  // settles the device once and later calls skip it.
  if (opening_.valid()) {
    try {
      opened_ = opening_.get();
    } catch (const std::exception& error) {
      Log::Warning(std::string("no sound output (") + error.what() + "); running silent");
    }
    // Reached after a throw and after an opener that gave null. The silent device needs its Open()
    // here, as its Play refuses sounds until then.
    if (!opened_) {
      auto silent = std::make_unique<NullAudioDevice>();
      silent->Open();
      opened_ = std::move(silent);
    }
  }
  return *opened_;
}

// Open from the start (its opening is under way); closing is for good.
bool DeferredAudioDevice::Open() { return !closed_; }

void DeferredAudioDevice::Close() {
  // The destructor closes again after an explicit Close; the flag makes that second call do
  // nothing.
  if (closed_) return;
  closed_ = true;
  ForgetClips();
  // Waits for an opening still under way, so a device that arrives late is closed too.
  Opened().Close();
}

bool DeferredAudioDevice::IsOpen() const { return !closed_; }

AudioSourceHandle DeferredAudioDevice::Play(const AudioClipRef& clip, bool loop, float volume) {
  if (closed_) return {};
  return Opened().Play(clip, loop, volume);
}

void DeferredAudioDevice::SetVolume(AudioSourceHandle source, float volume) { Opened().SetVolume(source, volume); }
void DeferredAudioDevice::Pause(AudioSourceHandle source) { Opened().Pause(source); }
void DeferredAudioDevice::Resume(AudioSourceHandle source) { Opened().Resume(source); }
void DeferredAudioDevice::Stop(AudioSourceHandle source) { Opened().Stop(source); }
void DeferredAudioDevice::StopAll() { Opened().StopAll(); }
bool DeferredAudioDevice::IsPlaying(AudioSourceHandle source) const { return Opened().IsPlaying(source); }
bool DeferredAudioDevice::IsPaused(AudioSourceHandle source) const { return Opened().IsPaused(source); }

std::shared_ptr<const AudioClip> DeferredAudioDevice::DecodeClip(const std::string& path,
                                                                 const std::filesystem::path& file) {
  return Opened().DecodeClip(path, file);
}

}  // namespace platform
