#include "platform/sdl/sdl_mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/res/resources.h"
#include "platform/runtime/log.h"
#include "platform/sdl/sdl_mixer_library.h"
#include "platform/sdl/sdl_start_lock.h"
#include "platform/sdl/sound_output_presence.h"

namespace platform {
namespace {

constexpr int kFirstChannelCount = 16;
constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz: short enough for taps

bool output_held = false;
uint64_t last_session = 0;

// A decoded clip, converted to the format of the opening that loaded it.
class SdlMixerClip final : public AudioClip {
 public:
  SdlMixerClip(std::string path, std::filesystem::path file, double length, Mix_Chunk* chunk, uint64_t session)
      : AudioClip(std::move(path), std::move(file), length), chunk_(chunk), session_(session) {}
  // Freeing also silences any channel still playing the chunk.
  ~SdlMixerClip() override { LoadSdlMixer()->FreeChunk(chunk_); }

  Mix_Chunk* Chunk() const { return chunk_; }
  uint64_t Session() const { return session_; }

 private:
  Mix_Chunk* chunk_;
  uint64_t session_;
};

std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// Whether SDL can open a sound output at all, asked before SDL_mixer is loaded for it.
bool OutputOpens() {
  SDL_AudioSpec wanted{};
  wanted.freq = MIX_DEFAULT_FREQUENCY;
  wanted.format = MIX_DEFAULT_FORMAT;
  wanted.channels = 2;
  wanted.samples = kBufferFrames;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device == 0) return false;
  SDL_CloseAudioDevice(device);
  return true;
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(ClampVolume(volume) * MIX_MAX_VOLUME)); }

}  // namespace

SdlMixerAudioDevice::~SdlMixerAudioDevice() { Close(); }

bool SdlMixerAudioDevice::Open() {
  if (IsOpen()) return true;
  if (output_held) {
    last_error_ = "the sound output is held by another audio device";
    return false;
  }
  if (!SoundOutputMayExist(ThisMachine())) {
    last_error_ = "no sound device or sound server found";
    return false;
  }
  bool opened = false;
  {
    const std::lock_guard<std::mutex> starting(SdlStartLock());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      last_error_ = SdlError("cannot start SDL audio");
      return false;
    }
    if (!OutputOpens()) {
      last_error_ = SdlError("cannot open the sound output");
    } else if (!(mixer_ = LoadSdlMixer())) {
      last_error_ = SdlError("cannot load SDL_mixer");
    } else {
      opened = mixer_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
      if (!opened) last_error_ = SdlError("cannot open the sound output");
    }
  }
  if (!opened) {
    // Stopping SDL's audio waits out its device watcher's sleep (up to a
    // tenth of a second with ALSA); it touches nothing the window uses, so
    // it runs outside the lock.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The mixer marks a paused channel with the tick count of the pause, so a
  // pause at tick 0 (right after SDL's clock starts) would not hold.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  // Loads the Ogg decoder now; without it each Ogg clip fails (and is reported) on its own.
  mixer_->Init(MIX_INIT_OGG);
  int frequency = 0;
  int channels = 0;
  Uint16 format = 0;
  mixer_->QuerySpec(&frequency, &format, &channels);
  frequency_ = frequency;
  bytes_per_frame_ = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  channel_owner_.assign(static_cast<size_t>(mixer_->AllocateChannels(kFirstChannelCount)), 0);
  channel_of_.clear();
  output_held = true;
  session_ = ++last_session;
  last_error_.clear();
  return true;
}

void SdlMixerAudioDevice::Close() {
  if (!IsOpen()) return;
  StopAll();
  // Chunks only the cache holds are freed while the mixer still runs.
  ForgetClips();
  channel_owner_.clear();
  mixer_->CloseAudio();
  mixer_->Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  session_ = 0;
  output_held = false;
}

std::shared_ptr<const AudioClip> SdlMixerAudioDevice::DecodeClip(const std::string& path,
                                                                 const std::filesystem::path& file) {
  Mix_Chunk* chunk = mixer_->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
  if (!chunk) throw ResourceError("sound " + file.string() + ": " + SDL_GetError());
  const double length = frequency_ > 0 && bytes_per_frame_ > 0
                            ? static_cast<double>(chunk->alen) / (static_cast<double>(frequency_) * bytes_per_frame_)
                            : 0.0;
  try {
    return std::make_shared<SdlMixerClip>(path, file, length, chunk, session_);
  } catch (...) {
    mixer_->FreeChunk(chunk);
    throw;
  }
}

int SdlMixerAudioDevice::FreeChannel() {
  const int count = ChannelCount();
  // Paused channels count as playing, so a paused source keeps its channel.
  for (int channel = 0; channel < count; ++channel) {
    if (!mixer_->Playing(channel)) return channel;
  }
  const int grown = mixer_->AllocateChannels(count * 2);
  if (grown <= count) return -1;
  channel_owner_.resize(static_cast<size_t>(grown), 0);
  return count;
}

int SdlMixerAudioDevice::ChannelOf(AudioSourceHandle source) const {
  auto found = channel_of_.find(source.id);
  if (found == channel_of_.end() || channel_owner_[static_cast<size_t>(found->second)] != source.id) return -1;
  return found->second;
}

AudioSourceHandle SdlMixerAudioDevice::Play(const AudioClipRef& clip, bool loop, float volume) {
  if (!IsOpen() || !clip) return {};
  // A clip of another device or an earlier opening has no chunk in this
  // output's format: play this device's clip of the same path instead.
  AudioClipRef playable = clip;
  const auto* own = dynamic_cast<const SdlMixerClip*>(clip.get());
  if (!own || own->Session() != session_) {
    playable = LoadClip(clip->Path());
    own = static_cast<const SdlMixerClip*>(playable.get());
    if (!own) return {};
  }
  const int channel = FreeChannel();
  if (channel < 0) {
    Log::Warning("no free mixer channel for \"" + clip->Path() + "\"");
    return {};
  }
  // The channel's volume outlives its last sound: set it before this one starts.
  mixer_->Volume(channel, MixerVolume(volume));
  if (mixer_->PlayChannelTimed(channel, own->Chunk(), loop ? -1 : 0, -1) < 0) {
    Log::Warning("cannot play \"" + clip->Path() + "\": " + SDL_GetError());
    return {};
  }
  const AudioSourceHandle handle = NewHandle();
  uint64_t& owner = channel_owner_[static_cast<size_t>(channel)];
  if (owner != 0) channel_of_.erase(owner);
  owner = handle.id;
  channel_of_[handle.id] = channel;
  return handle;
}

void SdlMixerAudioDevice::SetVolume(AudioSourceHandle source, float volume) {
  if (const int channel = ChannelOf(source); channel >= 0) mixer_->Volume(channel, MixerVolume(volume));
}

void SdlMixerAudioDevice::Pause(AudioSourceHandle source) {
  if (const int channel = ChannelOf(source); channel >= 0 && mixer_->Playing(channel)) mixer_->Pause(channel);
}

void SdlMixerAudioDevice::Resume(AudioSourceHandle source) {
  if (const int channel = ChannelOf(source); channel >= 0 && mixer_->Playing(channel)) mixer_->Resume(channel);
}

void SdlMixerAudioDevice::Stop(AudioSourceHandle source) {
  const int channel = ChannelOf(source);
  if (channel < 0) return;
  mixer_->HaltChannel(channel);
  channel_owner_[static_cast<size_t>(channel)] = 0;
  channel_of_.erase(source.id);
}

void SdlMixerAudioDevice::StopAll() {
  if (!IsOpen()) return;
  mixer_->HaltChannel(-1);
  std::fill(channel_owner_.begin(), channel_owner_.end(), 0);
  channel_of_.clear();
}

bool SdlMixerAudioDevice::IsPlaying(AudioSourceHandle source) const {
  const int channel = ChannelOf(source);
  return channel >= 0 && mixer_->Playing(channel) && !mixer_->Paused(channel);
}

bool SdlMixerAudioDevice::IsPaused(AudioSourceHandle source) const {
  const int channel = ChannelOf(source);
  return channel >= 0 && mixer_->Playing(channel) && mixer_->Paused(channel);
}

}  // namespace platform
