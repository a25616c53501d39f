/*
 * Imitates playback by bookkeeping alone. Play files a source in sources_ under a new handle id
 * with the clock reading at its start; Elapsed works out its place from that, and Ended compares
 * the place with the clip length. Calls on a handle go through Live, which treats an ended source
 * as absent. No timer removes ended sources: they leave the table when Play or a changing call
 * comes across them.
 */
#include "platform/audio/null_audio_device.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_file_length.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"

namespace platform {

NullAudioDevice::NullAudioDevice()
    : NullAudioDevice([] { return Runtime::Exists() ? Runtime::Current().Clock().unscaled_time : 0.0; }) {}

NullAudioDevice::NullAudioDevice(Clock clock) : clock_(std::move(clock)) {}

NullAudioDevice::~NullAudioDevice() { Close(); }

bool NullAudioDevice::Open() {
  open_ = true;
  return true;
}

void NullAudioDevice::Close() {
  sources_.clear();
  ForgetClips();
  open_ = false;
}

std::shared_ptr<const AudioClip> NullAudioDevice::DecodeClip(const std::string& path,
                                                             const std::filesystem::path& file) {
  return std::make_shared<AudioClip>(path, file, ReadAudioFileLength(file));
}

// With 2 s played, resumed at 10 and the clock at 13, the source stands at 5 s. While paused the
// clock is not read.
double NullAudioDevice::Elapsed(const Source& source) const {
  if (source.paused) return source.played;
  // A clock that went back (another runtime) does not rewind the sound.
  return source.played + std::max(0.0, clock_() - source.resumed_at);
}

bool NullAudioDevice::Ended(const Source& source) const {
  // Frame steps that sum a hair short of the length still reach it.
  return !source.loop && Elapsed(source) + kTimeTolerance >= source.clip->Length();
}

void NullAudioDevice::DropEnded() {
  std::erase_if(sources_, [this](const auto& entry) { return Ended(entry.second); });
}

// Erases the source when it has ended, so a null result covers both unknown and finished handles.
// The pointer holds until that entry is erased; adding others does not move map entries.
NullAudioDevice::Source* NullAudioDevice::Live(AudioSourceHandle source) {
  auto found = sources_.find(source.id);
  if (found == sources_.end()) return nullptr;
  if (Ended(found->second)) {
    sources_.erase(found);
    return nullptr;
  }
  return &found->second;
}

// Gives the same answer as the other overload but leaves an ended entry in the table, since a
// const call may not erase it.
const NullAudioDevice::Source* NullAudioDevice::Live(AudioSourceHandle source) const {
  auto found = sources_.find(source.id);
  return found == sources_.end() || Ended(found->second) ? nullptr : &found->second;
}

AudioSourceHandle NullAudioDevice::Play(const AudioClipRef& clip, bool loop, float volume) {
  if (!open_ || !clip) return {};
  DropEnded();  // one-shots are forgotten lazily, here, so the table stays small
  const AudioSourceHandle handle = NewHandle();
  // Nothing played yet and sounding from this reading on, so Elapsed starts at 0.
  sources_.emplace(handle.id, Source{clip, loop, ClampVolume(volume), false, 0, clock_()});
  return handle;
}

void NullAudioDevice::SetVolume(AudioSourceHandle source, float volume) {
  if (Source* live = Live(source)) live->volume = ClampVolume(volume);
}

void NullAudioDevice::Pause(AudioSourceHandle source) {
  Source* live = Live(source);
  if (!live || live->paused) return;
  // Must come before the flag is set: Elapsed returns the old played value for a paused source,
  // and the time since the last resume would be lost.
  live->played = Elapsed(*live);
  live->paused = true;
}

void NullAudioDevice::Resume(AudioSourceHandle source) {
  Source* live = Live(source);
  if (!live || !live->paused) return;
  live->paused = false;
  // Only the starting point moves; played keeps the time before the pause, so the pause itself is
  // not counted.
  live->resumed_at = clock_();
}

void NullAudioDevice::Stop(AudioSourceHandle source) { sources_.erase(source.id); }

void NullAudioDevice::StopAll() { sources_.clear(); }

bool NullAudioDevice::IsPlaying(AudioSourceHandle source) const {
  const Source* live = Live(source);
  return live && !live->paused;
}

bool NullAudioDevice::IsPaused(AudioSourceHandle source) const {
  const Source* live = Live(source);
  return live && live->paused;
}

std::vector<NullAudioDevice::SourceState> NullAudioDevice::Sources() const {
  std::vector<SourceState> states;
  for (const auto& [id, source] : sources_) {
    if (Ended(source)) continue;
    const double elapsed = Elapsed(source);
    const double length = source.clip->Length();
    // A looping source wraps: 7 s into a 3 s clip is position 1. A length of 0 would make fmod
    // give NaN, hence the fixed 0.
    const double position = length > 0 ? std::fmod(elapsed, length) : 0.0;
    states.push_back({AudioSourceHandle{id}, source.clip, source.loop, source.volume, source.paused, position});
  }
  return states;
}

}  // namespace platform
