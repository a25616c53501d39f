/*
 * Runs the SDL mixer device against SDL's dummy driver, and checks which device MakeAudioDevice
 * picks. The fixture selects the driver through SDL_AUDIODRIVER before a test opens a device and
 * puts the old value back afterwards. Since mixing happens in real time, the tests wait on the
 * steady clock, with generous limits, instead of stepping a clock of their own.
 */
#include "platform/sdl/sdl_mixer_audio_device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/audio/deferred_audio_device.h"
#include "platform/audio/null_audio_device.h"
#include "platform/runtime/log.h"
#include "platform/sdl/make_audio_device.h"
#include "support/runtime_fixture.h"
#include "support/sound_files.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// SDL's dummy driver mixes at real speed without any sound hardware.
class SdlMixerAudioDeviceTest : public RuntimeFixture {
 protected:
  SdlMixerAudioDeviceTest() {
    // The value is copied into a string because the pointer from getenv may become invalid once
    // setenv changes the variable. An empty optional records that it was not set, so the
    // destructor can unset it again.
    if (const char* driver = getenv("SDL_AUDIODRIVER")) previous_driver_ = driver;
    UseDriver("dummy");
    WriteData("ComResources/Audio/Click.wav", testing::WavBytes(testing::Tone(0.3)));
  }
  ~SdlMixerAudioDeviceTest() override {
    if (previous_driver_) {
      setenv("SDL_AUDIODRIVER", previous_driver_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

  static void UseDriver(const char* driver) { setenv("SDL_AUDIODRIVER", driver, 1); }

  // Waits up to `limit` for `done`; true when it came.
  template <class Done>
  static bool WaitFor(Done done, std::chrono::milliseconds limit) {
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of zero.
    const auto deadline = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

 private:
  std::optional<std::string> previous_driver_;
};

TEST_F(SdlMixerAudioDeviceTest, PlaysAGeneratedWavToItsEnd) {
  SdlMixerAudioDevice device;
  ASSERT_TRUE(device.Open()) << device.LastError();
  const AudioClipRef click = device.LoadClip("ComResources/Audio/Click");
  ASSERT_NE(click, nullptr);
  EXPECT_NEAR(click->Length(), 0.3, 0.01);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(device.LoadClip("ComResources/Audio/Missing"), nullptr);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Missing"), std::string::npos);

  const auto started = Clock::now();
  const AudioSourceHandle sound = device.Play(click, false, 0.5f);
  EXPECT_TRUE(device.IsPlaying(sound));
  device.Pause(sound);
  EXPECT_FALSE(device.IsPlaying(sound));
  EXPECT_TRUE(device.IsPaused(sound));
  device.Resume(sound);
  EXPECT_TRUE(device.IsPlaying(sound));
  // Five seconds is only an upper limit for a slow machine; the 0.3 second clip normally ends long
  // before.
  ASSERT_TRUE(WaitFor([&] { return !device.IsPlaying(sound); }, std::chrono::seconds(5)));
  // The lower bound is below the clip's 0.3 seconds to leave room for mixing in blocks, yet it
  // would catch a device that ends the sound at once.
  EXPECT_GE(Clock::now() - started, std::chrono::milliseconds(200)) << "mixed at real speed";
  EXPECT_FALSE(device.IsPaused(sound));
}

TEST_F(SdlMixerAudioDeviceTest, LoopsPlayUntilStoppedAndABurstGetsAChannelEach) {
  SdlMixerAudioDevice device;
  ASSERT_TRUE(device.Open()) << device.LastError();
  const AudioClipRef click = device.LoadClip("ComResources/Audio/Click");
  std::vector<AudioSourceHandle> sounds;
  for (int i = 0; i < 40; ++i) sounds.push_back(device.Play(click, true, 1));
  EXPECT_GE(device.ChannelCount(), 40);
  // 700 ms is more than two passes of the 0.3 second clip, so a sound that failed to loop would
  // have ended by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  for (AudioSourceHandle sound : sounds) EXPECT_TRUE(device.IsPlaying(sound));

  // Pausing before stopping matters here: the paused state must not stay on the channel and hold
  // back the next sound played there.
  device.Pause(sounds[0]);
  device.Stop(sounds[0]);
  EXPECT_FALSE(device.IsPlaying(sounds[0]));
  EXPECT_FALSE(device.IsPaused(sounds[0]));
  const AudioSourceHandle next = device.Play(click, false, 1);
  EXPECT_TRUE(device.IsPlaying(next)) << "a channel freed while paused plays again";
  device.Stop(sounds[0]);  // a stopped handle never reaches the channel's new sound
  EXPECT_TRUE(device.IsPlaying(next));
  device.StopAll();
  EXPECT_FALSE(device.IsPlaying(sounds[1]));
}

TEST_F(SdlMixerAudioDeviceTest, OneDeviceHoldsTheOutputAtATime) {
  SdlMixerAudioDevice first;
  SdlMixerAudioDevice second;
  ASSERT_TRUE(first.Open()) << first.LastError();
  // The first device still holds the output, so opening the second must fail and leave an error
  // text; it succeeds once the first is closed.
  EXPECT_FALSE(second.Open());
  EXPECT_FALSE(second.LastError().empty());
  const AudioClipRef from_first = first.LoadClip("ComResources/Audio/Click");
  first.Close();
  ASSERT_TRUE(second.Open()) << second.LastError();
  EXPECT_TRUE(second.IsPlaying(second.Play(from_first, false, 1))) << "another device's clip plays by its path";
}

TEST_F(SdlMixerAudioDeviceTest, MakeAudioDeviceIsSilentWhenHeadlessOrWithoutOutput) {
  EXPECT_NE(dynamic_cast<NullAudioDevice*>(MakeAudioDevice(true).get()), nullptr);
  // A window's device opens its output on a thread of its own; its first use waits for it.
  const auto Opened = [](AudioDevice& device) -> AudioDevice* {
    // The cast gives null for a device that does not open in the background, and the checks on the
    // result then fail instead of crashing.
    auto* deferred = dynamic_cast<DeferredAudioDevice*>(&device);
    return deferred ? &deferred->Opened() : nullptr;
  };
  {
    // The enclosing block destroys this device before the driver is changed for the fallback case.
    const auto windowed = MakeAudioDevice(false);
    EXPECT_TRUE(windowed->IsOpen());
    EXPECT_NE(dynamic_cast<SdlMixerAudioDevice*>(Opened(*windowed)), nullptr);
  }

  // SDL knows no driver of this name, so opening the output fails and the silent fallback has to
  // step in.
  UseDriver("no-such-driver");
  // The warning is expected through the log, so logging is switched on for the capture and its
  // earlier setting restored afterwards.
  const bool was_logging = Log::Enabled();
  Log::SetEnabled(true);
  ::testing::internal::CaptureStderr();
  const auto fallback = MakeAudioDevice(false);
  // Opened has to come before the capture ends, because it waits for the opening thread, and that
  // is where the warning may be written.
  AudioDevice* silent = Opened(*fallback);
  const std::string warned = ::testing::internal::GetCapturedStderr();
  Log::SetEnabled(was_logging);
  ASSERT_NE(dynamic_cast<NullAudioDevice*>(silent), nullptr);
  EXPECT_TRUE(fallback->IsOpen());
  EXPECT_TRUE(silent->IsOpen());
  // Equal first and last positions mean at most one warning. They are also equal when there is
  // none, which the next check rules out.
  EXPECT_EQ(warned.find("no sound output"), warned.rfind("no sound output")) << warned;
  EXPECT_NE(warned.find("no sound output"), std::string::npos) << warned;
}

}  // namespace
}  // namespace platform
