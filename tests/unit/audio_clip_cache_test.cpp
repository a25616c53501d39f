/*
 * Checks how an audio device finds clips by path and remembers the result, whether the load worked
 * or failed. The fixture opens a null device whose clock stands still, and the tests write sound
 * files into the runtime's data before asking for them. Failures are judged from captured stderr,
 * so the capture has to span all the loads whose reports are counted.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/null_audio_device.h"
#include "support/runtime_fixture.h"
#include "support/sound_files.h"

namespace platform {
namespace {

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search goes on one character after the start of the last match, so overlapping matches
  // count too: "aaa" holds "aa" twice.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class AudioClipCacheTest : public RuntimeFixture {
 protected:
  AudioClipCacheTest() { device.Open(); }
  NullAudioDevice device{[] { return 0.0; }};
};

TEST_F(AudioClipCacheTest, APathFindsItsWavOrOggAndLoadsOnce) {
  WriteData("ComResources/Audio/Click.wav", testing::WavBytes(testing::Tone(0.25)));
  WriteData("ComResources/Audio/GameBgm.ogg", testing::OggBytes(testing::VorbisIdentification(44100), 441000));

  const AudioClipRef click = device.LoadClip("ComResources/Audio/Click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->Path(), "ComResources/Audio/Click");
  EXPECT_EQ(click->File().filename(), "Click.wav");
  EXPECT_EQ(device.LoadClip("ComResources/Audio/Click"), click) << "cached by path";

  const AudioClipRef music = device.LoadClip("ComResources/Audio/GameBgm");
  ASSERT_NE(music, nullptr);
  // The Ogg file is written with 441000 samples at 44100 per second, which makes 10 seconds.
  EXPECT_NEAR(music->Length(), 10.0, 1e-9);
  EXPECT_NE(device.LoadClip("ComResources/Audio/Click.wav"), nullptr) << "a full file name works too";
}

TEST_F(AudioClipCacheTest, AMissingClipIsReportedOnceAndStaysMissing) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(device.LoadClip("ComResources/Audio/Medal"), nullptr);
  EXPECT_EQ(device.LoadClip("ComResources/Audio/Medal"), nullptr);
  // A file appearing later is not looked for again.
  WriteData("ComResources/Audio/Medal.wav", testing::WavBytes(testing::Tone(0.1)));
  EXPECT_EQ(device.LoadClip("ComResources/Audio/Medal"), nullptr);
  // The failed load hands Play a null clip, and the answer must equal a default handle.
  EXPECT_EQ(device.Play(device.LoadClip("ComResources/Audio/Medal"), false, 1), AudioSourceHandle{});
  const std::string reported = ::testing::internal::GetCapturedStderr();
  // Four loads of this path lie inside the capture, yet its quoted name may appear just once.
  EXPECT_EQ(Occurrences(reported, "\"ComResources/Audio/Medal\""), 1u) << reported;
  EXPECT_NE(reported.find("not found"), std::string::npos) << reported;
}

TEST_F(AudioClipCacheTest, AnUnreadableClipIsReportedOnceAndPlaysNothing) {
  WriteData("ComResources/Audio/Sell.wav", "this is no sound");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(device.LoadClip("ComResources/Audio/Sell"), nullptr);
  EXPECT_EQ(device.LoadClip("ComResources/Audio/Sell"), nullptr);
  const std::string reported = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Occurrences(reported, "\"ComResources/Audio/Sell\""), 1u) << reported;
  EXPECT_NE(reported.find("Sell.wav"), std::string::npos) << "names the file: " << reported;
}

}  // namespace
}  // namespace platform
