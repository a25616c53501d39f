/*
 * Checks the AudioSource component, which ties one sound on the audio device to the life of its
 * node. Sources are built on a detached node, given their fields, and then attached, after which
 * the tests look both at the component and at the null device's list of sounds. Stepping the
 * runtime moves the sounds along in frames of 1/60 second. The last test builds sources from a
 * JSON layout and copies them.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/audio.h"
#include "platform/audio/audio_registration.h"
#include "platform/audio/null_audio_device.h"
#include "platform/res/template.h"
#include "platform/res/template_error.h"
#include "support/runtime_fixture.h"
#include "support/sound_files.h"

namespace platform {
namespace {

constexpr double kFrame = 1.0 / 60;

class AudioSourceTest : public RuntimeFixture {
 protected:
  AudioSourceTest() {
    WriteData("ComResources/Audio/Click.wav", testing::WavBytes(testing::Tone(0.5)));
    // The cast leaves null if the platform's default is some other device; the first test checks
    // for that.
    device = dynamic_cast<NullAudioDevice*>(&Audio::Device());
    click = Audio::Device().LoadClip("ComResources/Audio/Click");
  }

  // A detached node with a source; attached by the caller when its fields are set.
  AudioSource* MakeSource(std::unique_ptr<Node>& holder, bool play_on_awake) {
    holder = std::make_unique<Node>("Sound");
    auto* source = holder->AddComponent<AudioSource>();
    source->clip = click;
    source->playOnAwake = play_on_awake;
    return source;
  }

  AudioSource* AttachedSource(bool play_on_awake) {
    std::unique_ptr<Node> node;
    AudioSource* source = MakeSource(node, play_on_awake);
    // Attaching comes last because playOnAwake acts when the source becomes active, so clip and
    // flag must already be set. The source pointer stays valid, as only ownership of the node
    // moves.
    Attach(std::move(node));
    return source;
  }

  NullAudioDevice* device = nullptr;
  AudioClipRef click;
};

TEST_F(AudioSourceTest, ThePlatformDefaultIsAnOpenNullDevice) {
  ASSERT_NE(device, nullptr);
  EXPECT_TRUE(device->IsOpen());
  ASSERT_NE(click, nullptr);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceBecomesActive) {
  AudioSource* source = AttachedSource(true);
  EXPECT_TRUE(source->IsPlaying());
  // 12 frames are 0.2 seconds of a 0.5 second clip, so the silence after deactivating cannot come
  // from the sound having ended.
  Step(12, kFrame);
  source->GetNode()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(device->Sources().empty()) << "deactivating stops the sound";
  source->GetNode()->SetActive(true);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(device->Sources().at(0).position, 0) << "from the beginning again";
}

TEST_F(AudioSourceTest, WithoutPlayOnAwakeItWaitsForPlayAndAOneShotEnds) {
  AudioSource* source = AttachedSource(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  // 29 frames are about 0.483 seconds and the clip still plays; the next frame brings it to 0.5
  // and ends it.
  Step(29, kFrame);
  EXPECT_TRUE(source->IsPlaying());
  Step(1, kFrame);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsTheOneSoundOfTheSource) {
  AudioSource* source = AttachedSource(false);
  source->loop = true;
  source->Play();
  // The 6 frames move the sound 0.1 seconds on, so position 0 after the second Play shows a real
  // restart. One entry in the list shows that the old sound was replaced and not joined by
  // another.
  Step(6, kFrame);
  source->Play();
  ASSERT_EQ(device->Sources().size(), 1u);
  EXPECT_EQ(device->Sources()[0].position, 0);
  EXPECT_TRUE(device->Sources()[0].loop);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(device->Sources().empty());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheSound) {
  AudioSource* disabled = AttachedSource(true);
  AudioSource* destroyed = AttachedSource(true);
  ASSERT_EQ(device->Sources().size(), 2u);
  disabled->SetEnabled(false);
  EXPECT_FALSE(disabled->IsPlaying());
  disabled->Play();
  EXPECT_FALSE(disabled->IsPlaying()) << "a disabled source plays nothing";
  Destroy(destroyed->GetNode());
  // The step gives the destruction a frame to be carried out, so the test does not ask for it to
  // happen inside Destroy.
  Step();
  EXPECT_TRUE(device->Sources().empty());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndReachesTheSoundPlaying) {
  AudioSource* source = AttachedSource(true);
  source->SetVolume(2);
  EXPECT_EQ(source->Volume(), 1);
  EXPECT_EQ(device->Sources().at(0).volume, 1);
  source->SetVolume(0.3f);
  EXPECT_EQ(device->Sources().at(0).volume, 0.3f);
  // Play starts a new sound, and this one must begin at the source's own volume of 0.3.
  source->Play();
  EXPECT_EQ(device->Sources().at(0).volume, 0.3f) << "kept for the next play";
  source->SetVolume(-1);
  EXPECT_EQ(device->Sources().at(0).volume, 0);
}

TEST_F(AudioSourceTest, PauseAndResumeHoldTheSoundsPlace) {
  AudioSource* source = AttachedSource(true);
  // 12 frames play before the pause and 17 after it, 29 in all, so one more completes the 30 that
  // make 0.5 seconds. The 60 paused frames last longer than the whole clip and must not count.
  Step(12, kFrame);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  Step(60, kFrame);
  source->Resume();
  EXPECT_TRUE(source->IsPlaying());
  Step(17, kFrame);
  EXPECT_TRUE(source->IsPlaying());
  Step(1, kFrame);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ALayoutSetsTheFieldsAndAMissingClipLeavesItSilent) {
  // The layout names its components by type, so the audio types have to be registered before it is
  // built.
  RegisterAudioComponents(ComponentRegistry::Global());
  // The three children cover a source with all its fields set, one whose clip does not exist, and
  // one with a volume out of range.
  const nlohmann::json layout = nlohmann::json::parse(R"({
    "name": "Sounds",
    "children": [
      { "name": "Bgm", "components": [ { "type": "AudioSource",
          "fields": { "clip": "ComResources/Audio/Click", "loop": true, "volume": 0.4, "playOnAwake": true } } ] },
      { "name": "Lost", "components": [ { "type": "AudioSource",
          "fields": { "clip": "ComResources/Audio/NoSuchSound", "playOnAwake": true } } ] },
      { "name": "Loud", "components": [ { "type": "AudioSource", "fields": { "volume": 7, "playOnAwake": false } } ] }
    ] })");
  ::testing::internal::CaptureStderr();
  Node* sounds = Attach(BuildDetached(layout, "test layout"));
  // The copy is made while stderr is still captured, so the single report expected below covers
  // building and copying together.
  Node* copy = Instantiate(*sounds);
  const std::string reported = ::testing::internal::GetCapturedStderr();

  auto* bgm = sounds->Find("Bgm")->GetComponent<AudioSource>();
  EXPECT_EQ(bgm->clip, click);
  EXPECT_TRUE(bgm->loop);
  EXPECT_FLOAT_EQ(bgm->Volume(), 0.4f);
  EXPECT_TRUE(bgm->IsPlaying());

  auto* lost = sounds->Find("Lost")->GetComponent<AudioSource>();
  EXPECT_EQ(lost->clip, nullptr);
  EXPECT_FALSE(lost->IsPlaying());
  EXPECT_EQ(reported.find("NoSuchSound"), reported.rfind("NoSuchSound")) << "reported once: " << reported;
  EXPECT_NE(reported.find("NoSuchSound"), std::string::npos);

  // The layout's volume of 7 is limited to 1, just as SetVolume would do.
  EXPECT_EQ(sounds->Find("Loud")->GetComponent<AudioSource>()->Volume(), 1);

  auto* copied = copy->Find("Bgm")->GetComponent<AudioSource>();
  EXPECT_EQ(copied->clip, click);
  EXPECT_TRUE(copied->loop);
  EXPECT_TRUE(copied->IsPlaying());

  // A clip of the wrong JSON type makes the build throw, unlike a path that finds no file, which
  // leaves a silent source.
  const nlohmann::json wrong = {{"name", "Bad"},
                                {"components", {{{"type", "AudioSource"}, {"fields", {{"clip", 5}}}}}}};
  EXPECT_THROW(BuildDetached(wrong, "bad layout"), TemplateError);
}

}  // namespace
}  // namespace platform
