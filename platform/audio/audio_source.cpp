/*
 * Drives one sound at a time through the handle in sound_. Only Play uses Audio::Device, which may
 * create a device; the other methods use FindDevice and so do nothing when there is no device or
 * runtime, as can happen during teardown. Disabling and destroying both end in Stop, which empties
 * the handle, so calling it twice does no harm.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"

namespace platform {

void AudioSource::SetVolume(float volume) {
  // Kept even when nothing is sounding, because the next Play starts with it.
  volume_ = ClampVolume(volume);
  if (AudioDevice* device = Audio::FindDevice(); device && sound_) device->SetVolume(sound_, volume_);
}

void AudioSource::Play() {
  Stop();
  // Tested after Stop, so a Play that cannot start still ends the previous sound.
  if (!clip || !IsActiveAndEnabled()) return;
  sound_ = Audio::Device().Play(clip, loop, volume_);
}

void AudioSource::Stop() {
  if (!sound_) return;
  if (AudioDevice* device = Audio::FindDevice()) device->Stop(sound_);
  sound_ = {};
}

void AudioSource::Pause() {
  if (AudioDevice* device = Audio::FindDevice(); device && sound_) device->Pause(sound_);
}

void AudioSource::Resume() {
  if (AudioDevice* device = Audio::FindDevice(); device && sound_) device->Resume(sound_);
}

bool AudioSource::IsPlaying() const {
  AudioDevice* device = Audio::FindDevice();
  return device && sound_ && device->IsPlaying(sound_);
}

bool AudioSource::IsPaused() const {
  AudioDevice* device = Audio::FindDevice();
  return device && sound_ && device->IsPaused(sound_);
}

// A layout may give any number; the source keeps to 0 … 1 from the start.
void AudioSource::Awake() { volume_ = ClampVolume(volume_); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace platform
