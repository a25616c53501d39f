/*
 * Effects all end in PlayEffect, which checks the mute setting, gets the clip through SetDic and
 * plays it on a pooled player. Music goes through either ChangeBgm overload; both share bgm, so
 * whichever first sets it decides the source that later calls reuse. Awake has to run before
 * pooled playback, because it loads the templates the pool is given. Mute settings live in
 * SaveDataCom and are read again at each play, while the mute methods also adjust sources that
 * already exist.
 */
#include "core/com_audio.h"

#include <algorithm>
#include <string>

#include "core/effect_player_recycler.h"
#include "core/get_const.h"
#include "core/save_data_com.h"
#include "platform/audio/audio.h"
#include "platform/res/template.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"

namespace game {

void ComAudio::Awake() {
  const std::string directory = GetConst::PREFAB_DIRECTORY_SOUND;
  effectClip = platform::LoadTemplate(directory + kEffectTemplateName);
  bgmClip = platform::LoadTemplate(directory + kMusicTemplateName);
}

platform::AudioClipRef ComAudio::SetDic(AudioType type) {
  if (auto found = clipDic.find(type); found != clipDic.end()) return found->second;
  std::string path = GetConst::AUDIO_DIRECTORY;
  path += AudioTypeName(type);
  platform::AudioClipRef clip = platform::Audio::Device().LoadClip(path);
  clipDic.emplace(type, clip);
  return clip;
}

void ComAudio::PlaySound(AudioType type, platform::Node* /*m_transform*/, int /*idnex*/) { PlayEffect(type); }

void ComAudio::PlaySound(AudioType type, float /*speed*/) { PlayEffect(type); }

// Looked up on each call, so a shared pool is preferred as soon as one exists. Otherwise a
// recycler on this node serves, added only if the node has none.
EffectPlayerPool& ComAudio::Pool() {
  if (EffectPlayerPool* shared = FindEffectPlayerPool()) return *shared;
  auto* own = GetComponent<EffectPlayerRecycler>();
  return own ? *own : *GetNode()->AddComponent<EffectPlayerRecycler>();
}

platform::AudioSource& ComAudio::SourceOf(platform::Node& player) {
  auto* source = player.GetComponent<platform::AudioSource>();
  if (!source) throw platform::ProgrammingError("sound player \"" + player.name + "\" has no AudioSource");
  return *source;
}

void ComAudio::PlayEffect(AudioType type) {
  // A muted effect is never started, so m_AudioType and m_source keep describing the last one that
  // was.
  if (SaveDataCom::Instance().MuteEffect) return;
  platform::AudioClipRef clip = SetDic(type);
  platform::Node* player =
      Pool().CreateObject(std::string(AudioTypeName(type)), effectClip, GetNode(), kEffectLifetime);
  player->SetActive(true);
  platform::AudioSource& source = SourceOf(*player);
  source.clip = std::move(clip);
  source.Play();
  // Each source once: a reused player would otherwise be listed again on
  // every play, and players destroyed since are of no more use.
  std::erase_if(effects, [](const platform::Ref<platform::AudioSource>& each) { return !each; });
  if (std::find(effects.begin(), effects.end(), platform::Ref<platform::AudioSource>(&source)) == effects.end()) {
    effects.emplace_back(&source);
  }
  m_AudioType = type;
  m_source = &source;
}

platform::AudioClipRef ComAudio::MusicClip(AudioType type) {
  // No music is a clip of its own: nothing to load.
  return type == AudioType::NullBGM ? nullptr : SetDic(type);
}

void ComAudio::ChangeBgm(AudioType type, bool loop) {
  if (!bgm) {
    auto* own = GetComponent<platform::AudioSource>();
    if (!own) {
      own = GetNode()->AddComponent<platform::AudioSource>();
      own->playOnAwake = false;
    }
    bgm = own;
  }
  // The requested clip is not stored while muted, so unmuting later does not start this track;
  // ChangeBgm has to be called again.
  if (SaveDataCom::Instance().MuteBgm) {
    bgm->Stop();
    return;
  }
  bgm->clip = MusicClip(type);
  bgm->loop = loop;
  bgm->Play();
}

void ComAudio::ChangeBgm(AudioType type) {
  // Returns before touching bgm, whereas the other overload stops it.
  if (SaveDataCom::Instance().MuteBgm) return;
  if (!bgm) {
    platform::Node* player = Pool().CreateObject(std::string(AudioTypeName(type)), bgmClip, GetNode(), 0);
    player->SetActive(true);
    bgm = &SourceOf(*player);
  }
  // The loop flag is not set here: if the other overload chose the source, its last loop value
  // still applies.
  bgm->clip = MusicClip(type);
  bgm->Play();
}

void ComAudio::StopBGM() {
  if (bgm) bgm->Stop();
}

void ComAudio::PauseAudio(bool isPause) {
  if (!bgm) return;
  if (isPause) {
    bgm->Pause();
  } else {
    bgm->Resume();
  }
}

void ComAudio::ReduceBGM() {
  if (bgm) bgm->SetVolume(0);
}

void ComAudio::AddBGM() {
  if (bgm) bgm->SetVolume(1);
}

void ComAudio::MuteEffect(bool mute) {
  SaveDataCom::Instance().MuteEffect = mute;
  for (const platform::Ref<platform::AudioSource>& each : effects) {
    // Running effects are silenced by volume, not stopped, so one that is still playing is heard
    // again after unmuting.
    if (platform::AudioSource* source = each.Get()) source->SetVolume(mute ? 0.0f : 1.0f);
  }
}

void ComAudio::MuteBgm(bool mute) {
  SaveDataCom::Instance().MuteBgm = mute;
  if (bgm) bgm->SetVolume(mute ? 0.0f : 1.0f);
}

void ComAudio::AudioPlay(AudioType audioType, bool IsLoop, float Time) {
  // Ends any earlier repeat first, so at most one timer runs. With IsLoop and a Time of 3, the
  // effect plays at 0, 3, 6 seconds and so on.
  StopMusicPlay();
  AudioPlayTime = Time;
  PlayEffect(audioType);
  if (IsLoop) StartSequence(AudioTween, RepeatEffect(audioType, Time));
}

// Ends only the repeat timer; the music in bgm and effects already started play on.
void ComAudio::StopMusicPlay() { StopSequence(AudioTween); }

// One pass of the timer per period; the same as AudioPlay calling itself
// when its timer ends, without a sequence stopping itself.
platform::Sequence ComAudio::RepeatEffect(AudioType type, double period) {
  while (true) {
    // Waits first because AudioPlay has already played the first pass.
    co_await platform::Wait(period);
    // The mute check runs on each pass, so a muted repeat keeps its timer and is heard again once
    // unmuted.
    PlayEffect(type);
  }
}

}  // namespace game
