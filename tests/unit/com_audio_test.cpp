// ComAudio on the null audio device and the runtime's virtual clock: the
// clip cache, pooled effect players, music, the mute settings and the repeat
// timer; and the packaged clips behind every sound id.

#include "core/com_audio.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "core/audio_type.h"
#include "core/effect_player_recycler.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_registration.h"
#include "platform/audio/null_audio_device.h"
#include "platform/res/resources.h"
#include "platform/runtime/failure.h"
#include "platform/sdl/sdl_mixer_audio_device.h"
#include "support/runtime_fixture.h"
#include "support/sound_files.h"
#include "support/temp_home.h"

namespace game {
namespace {

// A quarter is exact in binary, so adding up steps brings no rounding drift into the times below.
constexpr double kStep = 0.25;  // seconds per frame; below the clock's longest frame

std::string SourceFile(const std::string& relative) {
  // Reads from the source tree, not from the data root of the test. A file that cannot be opened
  // gives an empty string, not an error.
  std::ifstream stream(std::string(TARNVALE_SOURCE_DIR) + "/data/" + relative, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search goes on one character after each hit, so overlapping hits count too: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The packaged player templates with made-up clips of known lengths:
// Click 2 s, Medal 0.5 s, GameBgm 3 s; no other clip exists.
class ComAudioTest : public platform::RuntimeFixture {
 protected:
  // The components, templates and clips have to be in place before the first sound is asked for,
  // and the save manager is created before the player because the mute settings are kept in the
  // save data.
  void SetUp() override {
    platform::RegisterAudioComponents(platform::ComponentRegistry::Global());
    for (const char* name : {"ComResources/Sound/EffectClip.json", "ComResources/Sound/BgmClip.json"}) {
      WriteData(name, SourceFile(name));
    }
    WriteData("ComResources/Audio/Click.wav", platform::testing::WavBytes(platform::testing::Tone(2.0)));
    WriteData("ComResources/Audio/Medal.wav", platform::testing::WavBytes(platform::testing::Tone(0.5)));
    WriteData("ComResources/Audio/GameBgm.wav", platform::testing::WavBytes(platform::testing::Tone(3.0)));
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    // The tests look into the list of sounding sources, which needs the null device itself; with
    // another device the cast gives null and the set-up stops.
    device = dynamic_cast<platform::NullAudioDevice*>(&platform::Audio::Device());
    ASSERT_NE(device, nullptr);
    audio = ComAudio::Instance();
  }

  void Advance(double seconds) {
    // Runs whole steps until the time is reached, so 0.6 s would take three steps, or 0.75 s. The
    // small margin keeps a rounding error from adding one step more. Handles are gathered after
    // each frame, because a 0.5 s clip can start and end within a single call.
    for (double passed = 0; passed + 1e-9 < seconds; passed += kStep) {
      Step(1, kStep);
      for (const auto& source : device->Sources()) handles_seen.insert(source.handle.id);
    }
  }

  // Plays started since the last call that are still seen on a frame or now.
  size_t TakePlays() {
    // Counts handle ids rather than sources, which relies on each play getting an id of its own.
    // This line also catches plays started after the last frame.
    for (const auto& source : device->Sources()) handles_seen.insert(source.handle.id);
    const size_t count = handles_seen.size() - counted_;
    counted_ = handles_seen.size();
    return count;
  }

  EffectPlayerRecycler* Recycler() const { return audio->GetComponent<EffectPlayerRecycler>(); }

  TempHome home;
  platform::NullAudioDevice* device = nullptr;
  ComAudio* audio = nullptr;
  std::set<uint64_t> handles_seen;

 private:
  // How many of the seen handles earlier calls of TakePlays have already reported.
  size_t counted_ = 0;
};

TEST_F(ComAudioTest, ClipsAreCachedPerIdAndAMissingOneStaysMissing) {
  ::testing::internal::CaptureStderr();
  const platform::AudioClipRef click = audio->SetDic(AudioType::Click);
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->Path(), "ComResources/Audio/Click");
  EXPECT_EQ(audio->SetDic(AudioType::Compose), nullptr);
  ASSERT_EQ(audio->clipDic.count(AudioType::Compose), 1u) << "the miss is cached too";

  // A new device knows no clip: only the player's own cache explains these.
  WriteData("ComResources/Audio/Compose.wav", platform::testing::WavBytes(platform::testing::Tone(0.5)));
  auto fresh = std::make_unique<platform::NullAudioDevice>();
  fresh->Open();
  // The raw pointer is taken before the move, since ownership passes to Audio; the old device
  // pointer of the fixture must not be used after the switch.
  device = fresh.get();
  platform::Audio::SetDevice(std::move(fresh));
  EXPECT_EQ(audio->SetDic(AudioType::Click), click);
  EXPECT_EQ(audio->SetDic(AudioType::Compose), nullptr);

  audio->PlaySound(AudioType::Compose, nullptr, 0);
  EXPECT_TRUE(device->Sources().empty()) << "a missing clip plays nothing";
  // A missing clip still updates the last sound id, whereas a muted effect leaves it alone.
  EXPECT_EQ(audio->m_AudioType, AudioType::Compose);
  const std::string reported = ::testing::internal::GetCapturedStderr();
  // Compose was asked for three times, twice through SetDic and once through PlaySound, but the
  // failure is reported once because the miss is remembered.
  EXPECT_EQ(Occurrences(reported, "\"ComResources/Audio/Compose\""), 1u) << reported;
  EXPECT_EQ(audio->clipDic.size(), 2u);
}

TEST_F(ComAudioTest, EffectPlayersOverlapAndAreReusedAfterTheirLifetime) {
  audio->PlaySound(AudioType::Click, nullptr, 0);
  platform::AudioSource* first = audio->m_source.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetNode()->Parent(), audio->GetNode());
  EXPECT_EQ(first->clip, audio->SetDic(AudioType::Click));
  Advance(0.5);
  audio->PlaySound(AudioType::Click, 1.5f);
  platform::AudioSource* second = audio->m_source.Get();
  ASSERT_NE(second, first) << "the first player is still busy";
  EXPECT_EQ(device->Sources().size(), 2u) << "both sound at once";
  ASSERT_NE(Recycler(), nullptr);
  EXPECT_EQ(Recycler()->CountOf("Click"), 2u);

  // The first player started at 0 and the second at 0.5, so these checks put the lifetime between
  // 9.75 and 10.25 s. It does not follow the clip: the second one's 2 s sound ended long ago, and
  // its node is still active.
  Advance(9.75);  // t = 10.25: the first is taken back, the second not yet
  EXPECT_FALSE(first->GetNode()->ActiveSelf());
  EXPECT_TRUE(second->GetNode()->ActiveSelf());

  Advance(0.75);  // t = 11
  audio->PlaySound(AudioType::Click, nullptr, 0);
  // By 11 s the second player is free as well, and the one taken back first is handed out first.
  EXPECT_EQ(audio->m_source.Get(), first);
  EXPECT_TRUE(first->IsPlaying());
  // The count includes players waiting for reuse, so it stays at 2 instead of growing to 3.
  EXPECT_EQ(Recycler()->CountOf("Click"), 2u);
  EXPECT_EQ(audio->effects.size(), 2u) << "a reused source is listed once";

  // Other ids have players of their own.
  audio->PlaySound(AudioType::Medal, nullptr, 0);
  EXPECT_EQ(Recycler()->CountOf("Medal"), 1u);
  EXPECT_EQ(audio->m_AudioType, AudioType::Medal);
  EXPECT_EQ(audio->m_source->clip->Path(), "ComResources/Audio/Medal");
}

TEST_F(ComAudioTest, MusicOnTheOwnSourceStartsPausesQuietensAndStops) {
  // Without a music source every music operation does nothing.
  audio->StopBGM();
  audio->PauseAudio(true);
  audio->ReduceBGM();
  EXPECT_FALSE(audio->bgm);

  // With the flag set to true the music source sits on the player's own node; without it the music
  // gets a separate node from the template.
  audio->ChangeBgm(AudioType::GameBgm, true);
  ASSERT_TRUE(audio->bgm);
  EXPECT_EQ(audio->bgm->GetNode(), audio->GetNode());
  EXPECT_TRUE(audio->bgm->IsPlaying());
  ASSERT_EQ(device->Sources().size(), 1u);
  EXPECT_TRUE(device->Sources()[0].loop);
  Advance(4);
  EXPECT_TRUE(audio->bgm->IsPlaying()) << "looping past its 3 s";

  audio->PauseAudio(true);
  EXPECT_TRUE(audio->bgm->IsPaused());
  audio->PauseAudio(false);
  EXPECT_TRUE(audio->bgm->IsPlaying());
  audio->ReduceBGM();
  EXPECT_EQ(device->Sources().at(0).volume, 0);
  audio->AddBGM();
  EXPECT_EQ(device->Sources().at(0).volume, 1);
  // Turning the music down is not muting it: the volume went to 0 and back without touching the
  // saved setting.
  EXPECT_FALSE(SaveDataCom::Instance().MuteBgm);

  audio->ChangeBgm(AudioType::GameBgm, false);
  // One step more than the 3 s of the clip, just enough to see that it does not start over.
  Advance(3.25);
  EXPECT_FALSE(audio->bgm->IsPlaying()) << "played once";

  ::testing::internal::CaptureStderr();
  audio->ChangeBgm(AudioType::GameBgm, true);
  // NullBGM is a request for silence, not a missing clip. It has to stop the music without a
  // lookup, so there is neither a cached miss nor a message on the error stream.
  audio->ChangeBgm(AudioType::NullBGM, true);
  EXPECT_FALSE(audio->bgm->IsPlaying());
  EXPECT_TRUE(device->Sources().empty()) << "no music is silence";
  EXPECT_EQ(audio->clipDic.count(AudioType::NullBGM), 0u) << "and loads nothing";
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  audio->ChangeBgm(AudioType::GameBgm, true);
  audio->StopBGM();
  EXPECT_TRUE(device->Sources().empty());
}

TEST_F(ComAudioTest, MusicOnAPooledPlayerLoopsAndStaysTheMusicSource) {
  audio->ChangeBgm(AudioType::GameBgm);
  ASSERT_TRUE(audio->bgm);
  platform::Node* player = audio->bgm->GetNode();
  EXPECT_NE(player, audio->GetNode());
  EXPECT_EQ(player->Parent(), audio->GetNode());
  EXPECT_EQ(player->name, "BgmClip");
  // Longer than the time after which an effect player is taken back, and four times the length of
  // the clip.
  Advance(12);
  EXPECT_TRUE(player->ActiveSelf()) << "music players are never taken back";
  EXPECT_TRUE(audio->bgm->IsPlaying()) << "the template loops";

  // Once a music source exists it is kept, whatever the flag says: the node stays the same and no
  // second source appears on the player's own node. Two sources would play the music twice.
  audio->ChangeBgm(AudioType::GameBgm, true);
  EXPECT_EQ(audio->bgm->GetNode(), player);
  EXPECT_EQ(audio->GetComponent<platform::AudioSource>(), nullptr);
  audio->ChangeBgm(AudioType::GameBgm);
  EXPECT_EQ(device->Sources().size(), 1u) << "one music source";
}

TEST_F(ComAudioTest, MuteSettingsAreStoredInTheSaveAndRespected) {
  audio->PlaySound(AudioType::Click, nullptr, 0);
  audio->ChangeBgm(AudioType::GameBgm, true);
  ASSERT_EQ(device->Sources().size(), 2u);

  audio->MuteEffect(true);
  EXPECT_TRUE(SaveDataCom::Instance().MuteEffect);
  EXPECT_EQ(audio->m_source->Volume(), 0) << "an effect still sounding falls silent";
  EXPECT_EQ(audio->bgm->Volume(), 1);
  audio->PlaySound(AudioType::Medal, nullptr, 0);
  EXPECT_EQ(audio->m_AudioType, AudioType::Click) << "nothing played";
  // Still the click and the music: muting sets the click's volume to 0 but does not end it, and
  // the medal sound never started.
  EXPECT_EQ(device->Sources().size(), 2u);

  audio->MuteBgm(true);
  EXPECT_TRUE(SaveDataCom::Instance().MuteBgm);
  EXPECT_EQ(audio->bgm->Volume(), 0);
  // Under mute, ChangeBgm leaves the source stopped in both forms, so lifting the mute later is
  // not what starts the music.
  audio->ChangeBgm(AudioType::GameBgm, true);
  EXPECT_FALSE(audio->bgm->IsPlaying()) << "muted music stays stopped";
  audio->ChangeBgm(AudioType::GameBgm);
  EXPECT_FALSE(audio->bgm->IsPlaying());

  // The settings reach the save file.
  SaveManagerCom::Save();
  // Reads the settings back through the save file, since the checks above saw only the values in
  // memory.
  const SaveDataCom written = SaveManagerCom::LoadSaveData();
  EXPECT_TRUE(written.MuteEffect);
  EXPECT_TRUE(written.MuteBgm);

  audio->MuteEffect(false);
  audio->MuteBgm(false);
  EXPECT_FALSE(SaveDataCom::Instance().MuteEffect);
  // The first listed effect source is the click's, silenced earlier; lifting the mute must restore
  // sources that already exist, not only new ones.
  EXPECT_EQ(audio->effects.at(0)->Volume(), 1);
  EXPECT_EQ(audio->bgm->Volume(), 1);
  audio->PlaySound(AudioType::Medal, nullptr, 0);
  EXPECT_EQ(audio->m_AudioType, AudioType::Medal);
  // The calls made under mute left the music stopped, so it takes a new call to play it.
  audio->ChangeBgm(AudioType::GameBgm, true);
  EXPECT_TRUE(audio->bgm->IsPlaying());
}

TEST_F(ComAudioTest, TheRepeatTimerPlaysEveryPeriodUntilStoppedOrReplaced) {
  audio->AudioPlay(AudioType::Medal, true, 1.0f);
  EXPECT_EQ(TakePlays(), 1u) << "at once";
  EXPECT_EQ(audio->AudioPlayTime, 1.0f);
  Advance(3.5);
  EXPECT_EQ(TakePlays(), 3u) << "at 1, 2 and 3 s";

  // The old timer would fire at 4 and 5 s. Nothing is heard up to 5.25 s, so it was replaced, and
  // the new one first repeats at 3.5 + 2 = 5.5 s.
  audio->AudioPlay(AudioType::Medal, true, 2.0f);  // t = 3.5
  EXPECT_EQ(TakePlays(), 1u);
  Advance(1.75);
  EXPECT_EQ(TakePlays(), 0u) << "the old timer is gone";
  Advance(0.25);
  EXPECT_EQ(TakePlays(), 1u) << "at 5.5 s";

  audio->MuteEffect(true);
  // The play due at 7.5 s is skipped, but the timer keeps running and sounds again at 9.5 s, once
  // the mute is lifted.
  Advance(2);
  EXPECT_EQ(TakePlays(), 0u) << "muted";
  audio->MuteEffect(false);
  Advance(2);
  EXPECT_EQ(TakePlays(), 1u);

  audio->AudioPlay(AudioType::Medal, false, 1.0f);
  // The previous timer would have added plays at 11.5 and 13.5 s, which would make three instead
  // of one.
  Advance(4);
  EXPECT_EQ(TakePlays(), 1u) << "once without the loop flag, and the running timer stopped";

  audio->AudioPlay(AudioType::Medal, true, 1.0f);
  // Stopping comes after the immediate play, so that one still counts while the repeats at each
  // second are gone.
  audio->StopMusicPlay();
  Advance(4);
  EXPECT_EQ(TakePlays(), 1u);
}

TEST(AudioTypeTest, NamesFollowTheFixedValues) {
  // Starts from the numbers, so giving a sound another value fails here even if its name stays.
  const struct {
    int value;
    const char* name;
  } cases[] = {{0, "Click"},    {2, "Drop"},   {9, "ComboSuccess"},    {11, "GameBgm"}, {18, "SelecteGun"},
               {19, "NullBGM"}, {20, "Error"}, {25, "countdown_over"}, {26, "zuolun"},  {29, "target_broken3"}};
  for (const auto& each : cases) {
    EXPECT_EQ(AudioTypeName(static_cast<AudioType>(each.value)), each.name) << each.value;
  }
  EXPECT_EQ(AllAudioTypes().size(), 30u);
  // Valid ids run from 0 to 29, so these are the nearest values on either side.
  EXPECT_THROW(AudioTypeName(static_cast<AudioType>(30)), platform::ProgrammingError);
  EXPECT_THROW(AudioTypeName(static_cast<AudioType>(-1)), platform::ProgrammingError);
}

// The packaged data: a clip for every sound the game plays, none for the rest.
class PackagedSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data root is shared by the whole process, so it is remembered here and put back in
    // TearDown; otherwise later tests would read the packaged data.
    previous_root = platform::Resources::DataRoot();
    platform::Resources::SetDataRoot(std::string(TARNVALE_SOURCE_DIR) + "/data");
    platform::RegisterAudioComponents(platform::ComponentRegistry::Global());
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
  }
  void TearDown() override { platform::Resources::SetDataRoot(previous_root); }

  std::filesystem::path previous_root;
  TempHome home;
  platform::Runtime runtime;
};

// Used by both tests below. GameBgm is left out because music has a different length limit. A
// sound the game starts to play needs an entry here as well as a packaged clip.
const std::set<AudioType> kPlayedEffects = {AudioType::Click,   AudioType::Medal,        AudioType::StoreBuy,
                                            AudioType::BuyFail, AudioType::ComboSuccess, AudioType::Sell,
                                            AudioType::Rotate,  AudioType::LevelUp,      AudioType::ExpFly,
                                            AudioType::Error,   AudioType::EndingCheer,  AudioType::Drop};

TEST_F(PackagedSoundsTest, EveryPlayedIdHasAClipAndTheOthersNone) {
  const std::set<AudioType>& played = kPlayedEffects;
  ComAudio* audio = ComAudio::Instance();
  ::testing::internal::CaptureStderr();
  // Twelve effects and one music clip out of thirty ids must load, and the other seventeen must
  // give null. The error stream is captured because misses may report themselves there.
  for (AudioType type : AllAudioTypes()) {
    const std::string name(AudioTypeName(type));
    SCOPED_TRACE(name);
    const platform::AudioClipRef clip = audio->SetDic(type);
    if (type == AudioType::GameBgm) {
      ASSERT_NE(clip, nullptr);
      EXPECT_GE(clip->Length(), 30.0);
    } else if (played.count(type)) {
      ASSERT_NE(clip, nullptr);
      EXPECT_GT(clip->Length(), 0.05);
      EXPECT_LT(clip->Length(), 4.0) << "an effect is short";
    } else {
      EXPECT_EQ(clip, nullptr);
      // The file itself must be absent; a null clip alone could also come from a file that is
      // there but does not load.
      EXPECT_FALSE(platform::Resources::Exists(std::string("ComResources/Audio/") + name));
    }
  }
  ::testing::internal::GetCapturedStderr();

  // The packaged templates make working players.
  audio->PlaySound(AudioType::Click, nullptr, 0);
  EXPECT_TRUE(audio->m_source->IsPlaying());
  audio->ChangeBgm(AudioType::GameBgm, true);
  EXPECT_TRUE(audio->bgm->IsPlaying());
}

// Whole files, not just their headers: the mixer decodes each packaged clip
// to the length its header gives. SDL's dummy driver needs no sound hardware.
TEST_F(PackagedSoundsTest, TheMixerDecodesEveryPackagedClipWhole) {
  std::optional<std::string> previous_driver;
  // Copied into a string because setenv may invalidate the pointer from getenv. The optional keeps
  // an unset variable apart from an empty one.
  if (const char* driver = getenv("SDL_AUDIODRIVER")) previous_driver = driver;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    // Lives in a block of its own, so it is destroyed before the driver setting is put back.
    platform::SdlMixerAudioDevice mixer;
    ASSERT_TRUE(mixer.Open()) << mixer.LastError();
    std::set<AudioType> packaged = kPlayedEffects;
    packaged.insert(AudioType::GameBgm);
    for (AudioType type : packaged) {
      const std::string path = std::string("ComResources/Audio/") + std::string(AudioTypeName(type));
      SCOPED_TRACE(path);
      const platform::AudioClipRef decoded = mixer.LoadClip(path);
      const platform::AudioClipRef header = platform::Audio::Device().LoadClip(path);
      ASSERT_NE(decoded, nullptr);
      ASSERT_NE(header, nullptr);
      // A file cut short would decode to less than its header promises; 10 ms is left for
      // rounding.
      EXPECT_NEAR(decoded->Length(), header->Length(), 0.01);
    }
  }
  if (previous_driver) {
    setenv("SDL_AUDIODRIVER", previous_driver->c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace game
