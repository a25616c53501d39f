/*
 * Checks that the playing time of WAV and Ogg files is read correctly from their bytes, and that
 * unusable files raise an error. Each test builds its sounds in memory, writes them to a temporary
 * folder that the fixture owns, and passes the resulting path to the reader.
 */
#include "platform/audio/audio_file_length.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/res/resources.h"
#include "support/sound_files.h"

namespace platform {
namespace {

using testing::OggBytes;
using testing::OpusHead;
using testing::RiffChunk;
using testing::Tone;
using testing::VorbisIdentification;
using testing::WavBytes;
using testing::WavSpec;

class AudioFileLengthTest : public ::testing::Test {
 protected:
  AudioFileLengthTest() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, and the same string
    // then holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnvale-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
    folder_ = pattern;
  }
  ~AudioFileLengthTest() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = folder_ / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test reads it.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }

 private:
  std::filesystem::path folder_;
};

struct LengthCase {
  const char* name;
  std::string bytes;
  double seconds;
};

TEST_F(AudioFileLengthTest, ReadsThePlayingTimeFromTheHeaders) {
  const std::string list_chunk = RiffChunk("LIST", std::string(7, 'i'));  // odd size: padded
  // The Ogg lengths follow from the sample counts: 88200 / 44100 is 2 seconds for Vorbis. Opus
  // counts at 48000 per second and its 312 pre-skip samples are not played, so (144312 - 312) /
  // 48000 is 3 seconds.
  const LengthCase cases[] = {
      {"mono 16-bit", WavBytes(Tone(0.5, 22050, 1, 16)), 0.5},
      {"stereo 8-bit", WavBytes(Tone(1.25, 8000, 2, 8)), 1.25},
      {"chunk before the format", WavBytes(Tone(0.25, 44100, 2).WithChunkFirst(list_chunk)), 0.25},
      {"streamed size field", WavBytes(Tone(0.75, 8000).WithDataSizeField(0xffffffff)), 0.75},
      {"Ogg Vorbis", OggBytes(VorbisIdentification(44100), 88200), 2.0},
      {"Ogg Opus", OggBytes(OpusHead(312), 3 * 48000 + 312), 3.0},
  };
  // All cases overwrite one file named "sound", without an extension, so the format has to be
  // recognised from the content.
  for (const LengthCase& each : cases) {
    EXPECT_NEAR(ReadAudioFileLength(Write("sound", each.bytes)), each.seconds, 1e-9) << each.name;
  }
}

TEST_F(AudioFileLengthTest, AFileThatIsNoSoundIsAnErrorNamingIt) {
  std::string no_data = WavBytes(Tone(0.1));
  // Cutting at the chunk's own name removes its header as well as its samples.
  no_data.resize(no_data.find("data"));
  const WavSpec silent_rate = Tone(0.1, 0);
  const LengthCase cases[] = {
      {"text", "just some words, not a sound", 0},
      {"empty", "", 0},
      {"no data chunk", no_data, 0},
      {"zero rate", WavBytes(silent_rate), 0},
      {"Ogg FLAC",
       OggBytes("\x7f"
                "FLAC" +
                    std::string(40, '\0'),
                1000),
       0},
  };
  for (const LengthCase& each : cases) {
    const std::filesystem::path file = Write(std::string("bad ") + each.name, each.bytes);
    try {
      ReadAudioFileLength(file);
      ADD_FAILURE() << each.name << " was accepted";
    } catch (const ResourceError& error) {
      EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace platform
