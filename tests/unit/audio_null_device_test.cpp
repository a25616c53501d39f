/*
 * Checks the null audio device, which plays nothing audible but keeps track of sounds as if it
 * did. The fixture's device reads its time from the variable `now`, so a test moves time by
 * assigning to it and then asks what is still playing and where. Playing returns a handle, and
 * later calls reach the sound through that handle. The last test uses a device built without a
 * clock function and steps the runtime instead.
 */
#include "platform/audio/null_audio_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/runtime/failure.h"
#include "support/runtime_fixture.h"
#include "support/sound_files.h"

namespace platform {
namespace {

constexpr const char* kClick = "ComResources/Audio/Click";  // 0.5 s

class NullAudioDeviceTest : public RuntimeFixture {
 protected:
  NullAudioDeviceTest() {
    WriteData("ComResources/Audio/Click.wav", testing::WavBytes(testing::Tone(0.5)));
    // The device must be open before the clip is loaded, since LoadClip throws on a closed device.
    device.Open();
    click = device.LoadClip(kClick);
  }

  double now = 0;
  // The function captures the fixture and reads `now` afresh at each call, so an assignment in a
  // test takes effect at once.
  NullAudioDevice device{[this] { return now; }};
  AudioClipRef click;
};

TEST_F(NullAudioDeviceTest, AOneShotPlaysForTheLengthOfItsWavThenEnds) {
  ASSERT_NE(click, nullptr);
  EXPECT_NEAR(click->Length(), 0.5, 1e-9);
  now = 10;
  const AudioSourceHandle sound = device.Play(click, false, 1);
  EXPECT_TRUE(device.IsPlaying(sound));
  now = 10.49;
  EXPECT_TRUE(device.IsPlaying(sound));
  EXPECT_NEAR(device.Sources().at(0).position, 0.49, 1e-9);
  // The end belongs to the silence: started at 10 with a length of 0.5, the sound is over at
  // exactly 10.5.
  now = 10.5;
  EXPECT_FALSE(device.IsPlaying(sound));
  EXPECT_FALSE(device.IsPaused(sound));
  EXPECT_TRUE(device.Sources().empty());
}

TEST_F(NullAudioDeviceTest, ALoopPlaysOnPassAfterPass) {
  const AudioSourceHandle music = device.Play(click, true, 1);
  now = 10.2;
  EXPECT_TRUE(device.IsPlaying(music));
  ASSERT_EQ(device.Sources().size(), 1u);
  EXPECT_TRUE(device.Sources()[0].loop);
  // By 10.2 the 0.5 second clip has gone round 20 times, which takes 10 seconds, and is 0.2 into
  // the next pass.
  EXPECT_NEAR(device.Sources()[0].position, 0.2, 1e-9);
}

TEST_F(NullAudioDeviceTest, PauseHoldsTheSoundsPlaceAndResumeGoesOnFromIt) {
  const AudioSourceHandle sound = device.Play(click, false, 1);
  now = 0.2;
  device.Pause(sound);
  now = 5;
  EXPECT_FALSE(device.IsPlaying(sound));
  EXPECT_TRUE(device.IsPaused(sound));
  EXPECT_NEAR(device.Sources().at(0).position, 0.2, 1e-9);
  device.Pause(sound);  // a second pause changes nothing
  device.Resume(sound);
  EXPECT_TRUE(device.IsPlaying(sound));
  // 0.2 seconds were played before the pause, so 0.3 remain after resuming at 5 and the end falls
  // at 5.3.
  now = 5.29;
  EXPECT_TRUE(device.IsPlaying(sound));
  now = 5.3;
  EXPECT_FALSE(device.IsPlaying(sound));
}

TEST_F(NullAudioDeviceTest, StopEndsOneSoundAndOldHandlesDoNothing) {
  const AudioSourceHandle first = device.Play(click, true, 1);
  const AudioSourceHandle second = device.Play(click, true, 1);
  EXPECT_NE(first, second);
  device.Stop(first);
  EXPECT_FALSE(device.IsPlaying(first));
  EXPECT_TRUE(device.IsPlaying(second));

  // One handle belonged to a stopped sound and the other never named one. Neither may disturb the
  // second sound, whose volume must still be 1 afterwards.
  for (AudioSourceHandle stale : {first, AudioSourceHandle{}}) {
    device.Resume(stale);
    device.SetVolume(stale, 0.5f);
    device.Pause(stale);
    device.Stop(stale);
    EXPECT_FALSE(device.IsPlaying(stale));
  }
  ASSERT_EQ(device.Sources().size(), 1u);
  EXPECT_EQ(device.Sources()[0].handle, second);
  EXPECT_EQ(device.Sources()[0].volume, 1);
  device.StopAll();
  EXPECT_FALSE(device.IsPlaying(second));
}

TEST_F(NullAudioDeviceTest, VolumesAreKeptBetweenZeroAndOne) {
  struct Case {
    float given;
    float kept;
  };
  // NaN needs a case of its own because comparisons with it are false, so a plain clamp could let
  // it through.
  const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f},
                        {1, 1},     {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& each : cases) {
    // Clearing the device first makes entries 0 and 1 the two sounds of this case.
    device.StopAll();
    device.Play(click, true, each.given);
    const AudioSourceHandle changed = device.Play(click, true, 0.5f);
    device.SetVolume(changed, each.given);
    ASSERT_EQ(device.Sources().size(), 2u);
    EXPECT_EQ(device.Sources()[0].volume, each.kept) << "played at " << each.given;
    EXPECT_EQ(device.Sources()[1].volume, each.kept) << "set to " << each.given;
  }
}

TEST_F(NullAudioDeviceTest, NoClipOrAClosedDevicePlaysNothing) {
  EXPECT_FALSE(device.Play(nullptr, false, 1));
  const AudioSourceHandle sound = device.Play(click, true, 1);
  device.Close();
  EXPECT_FALSE(device.IsPlaying(sound));
  EXPECT_FALSE(device.Play(click, false, 1));
  // Loading on a closed device is treated as a programming error, while playing on one just
  // returns an empty handle.
  EXPECT_THROW(device.LoadClip(kClick), ProgrammingError);
  ASSERT_TRUE(device.Open());
  EXPECT_TRUE(device.IsPlaying(device.Play(click, false, 1))) << "a clip kept over a reopening still plays";
}

TEST_F(NullAudioDeviceTest, ByDefaultSoundsRunOnTheRuntimesUnscaledClock) {
  NullAudioDevice on_runtime;
  on_runtime.Open();
  runtime().Clock().time_scale = 0;  // the game clock stopped: sounds go on
  const AudioSourceHandle sound = on_runtime.Play(on_runtime.LoadClip(kClick), false, 1);
  // 29 frames are about 0.483 seconds, short of the clip's 0.5, and the thirtieth reaches it.
  Step(29, 1.0 / 60);
  EXPECT_TRUE(on_runtime.IsPlaying(sound));
  Step(1, 1.0 / 60);
  EXPECT_FALSE(on_runtime.IsPlaying(sound));
}

}  // namespace
}  // namespace platform
