#pragma once
// A component that plays one clip at a time on the runtime's audio device.
//
// Layout fields: "clip" (a packaged clip path; a missing clip is reported
// once and leaves the source silent), "loop", "volume" (0 … 1) and
// "playOnAwake" (play whenever the source becomes active and enabled).
// The sound stops when the source is disabled, its node deactivated or
// destroyed, as a sound tied to a screen object should.

#include "platform/audio/audio_clip.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"

namespace platform {

class ComponentRegistry;

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  bool loop = false;  // read when a play starts
  bool playOnAwake = true;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("clip", &AudioSource::clip),
                               platform::FieldOf("loop", &AudioSource::loop),
                               platform::FieldOf("volume", &AudioSource::volume_),
                               platform::FieldOf("playOnAwake", &AudioSource::playOnAwake));
  }

  float Volume() const { return volume_; }
  // Clamped to 0 … 1; applies to the sound playing now as well.
  void SetVolume(float volume);

  // Restarts `clip` from its beginning (stopping what this source played
  // before). Plays nothing without a clip or while the source is not active
  // and enabled.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  bool IsPaused() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend void RegisterAudioComponents(ComponentRegistry& registry);

  float volume_ = 1;
  AudioSourceHandle sound_;
};

}  // namespace platform
