#pragma once
// The game's one audio player: short effects by AudioType, one music track,
// and the two mute settings of the player state (SaveDataCom::MuteEffect,
// SaveDataCom::MuteBgm).
//
// Clips load from GetConst::AUDIO_DIRECTORY + the id's name on first use and
// stay cached for the run, a missing one as missing (it then plays nothing).
// Each effect plays on a pooled player ("ComResources/Sound/EffectClip")
// under the key of its name, taken back 10 s after it starts, so effects of
// one id can overlap. Music plays on the source of this player's own node
// (ChangeBgm(type, loop)) or on a pooled music player ("ComResources/Sound/
// BgmClip", ChangeBgm(type)); whichever is chosen first stays the music
// source. Sounds are not positional and play at pitch 1.

#include <map>
#include <vector>

#include "core/audio_type.h"
#include "core/effect_player_pool.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/single_instance.h"

namespace game {

class ComAudio : public platform::SingleInstance<ComAudio> {
 public:
  static constexpr float kEffectLifetime = 10;
  static constexpr const char* kEffectTemplateName = "EffectClip";
  static constexpr const char* kMusicTemplateName = "BgmClip";
  // The name of the repeat timer's sequence.
  static constexpr const char* AudioTween = "AudioTween";

  std::map<AudioType, platform::AudioClipRef> clipDic;  // filled on first use, never emptied
  platform::TemplateRef effectClip;
  platform::TemplateRef bgmClip;
  platform::Ref<platform::AudioSource> bgm;                   // none until music first starts
  std::vector<platform::Ref<platform::AudioSource>> effects;  // every effect source that has played
  AudioType m_AudioType = AudioType::Click;                   // the effect played last
  platform::Ref<platform::AudioSource> m_source;
  float AudioPlayTime = 0;  // period of the repeat timer

  // Loads the two player templates.
  void Awake() override;

  // One effect. The object and index are not used.
  void PlaySound(AudioType type, platform::Node* m_transform, int idnex);
  // The same; the speed is not applied.
  void PlaySound(AudioType type, float speed);

  // Music on this player's own source: NullBGM silences it.
  void ChangeBgm(AudioType type, bool loop);
  // Music on a pooled music player, looping as its template says.
  void ChangeBgm(AudioType type);
  // These do nothing while no music source exists.
  void StopBGM();
  void PauseAudio(bool isPause);
  void ReduceBGM();  // volume 0, the setting untouched
  void AddBGM();     // volume 1, the setting untouched

  // Store the setting and apply it to the sources that exist.
  void MuteEffect(bool mute);
  void MuteBgm(bool mute);

  // Plays the effect now and, when IsLoop, again every Time seconds of game
  // time until StopMusicPlay or the next AudioPlay.
  void AudioPlay(AudioType audioType, bool IsLoop, float Time);
  void StopMusicPlay();

  // The cached clip of an id, loaded on its first use.
  platform::AudioClipRef SetDic(AudioType type);

 private:
  void PlayEffect(AudioType type);
  platform::AudioClipRef MusicClip(AudioType type);
  EffectPlayerPool& Pool();
  static platform::AudioSource& SourceOf(platform::Node& player);
  platform::Sequence RepeatEffect(AudioType type, double period);
};

}  // namespace game
