/*
 * Works out how long a sound file plays from its size and a few header fields. ReadAudioFileLength
 * looks at the first 12 bytes and takes one of two paths: WaveLength walks the RIFF chunks, while
 * the Ogg path takes the sample rate from the first page and the final sample position from the
 * last. The helpers share one stream and seek to where they start, and content they cannot use
 * ends in a ResourceError.
 */
#include "platform/audio/audio_file_length.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/res/resources.h"

namespace platform {
namespace {

uint64_t LittleEndian(const unsigned char* bytes, int count) {
  uint64_t value = 0;
  // Begins with the last byte, which is the highest: 44 AC 00 00 becomes 0xAC44, or 44100. More
  // than 8 bytes would not fit the result.
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

[[noreturn]] void Malformed(const std::filesystem::path& file, std::string_view what) {
  throw ResourceError("sound " + file.string() + ": " + std::string(what));
}

bool ReadExactly(std::ifstream& stream, unsigned char* into, size_t count) {
  stream.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(count));
  // A short read also leaves the stream in a failed state, so callers give up rather than read on.
  return static_cast<size_t>(stream.gcount()) == count;
}

// RIFF chunks in any order; the data size is cut to what the file holds, as
// writers that stream a WAV out may leave a placeholder size behind.
double WaveLength(std::ifstream& stream, const std::filesystem::path& file, uint64_t file_size) {
  uint64_t byte_rate = 0;
  bool have_format = false;
  bool have_data = false;
  uint64_t data_size = 0;
  // The first chunk follows the 12 bytes of "RIFF", size and "WAVE".
  uint64_t position = 12;
  // Requiring room for a chunk header also keeps body within the file, so file_size - body below
  // cannot wrap.
  while (!(have_format && have_data) && position + 8 <= file_size) {
    std::array<unsigned char, 8> header{};
    stream.seekg(static_cast<std::streamoff>(position));
    if (!ReadExactly(stream, header.data(), header.size())) break;
    const std::string_view id(reinterpret_cast<const char*>(header.data()), 4);
    const uint64_t size = LittleEndian(&header[4], 4);
    const uint64_t body = position + 8;
    if (id == "fmt ") {
      std::array<unsigned char, 16> format{};
      if (size < format.size() || !ReadExactly(stream, format.data(), format.size()))
        Malformed(file, "short format chunk");
      const uint64_t sample_rate = LittleEndian(&format[4], 4);
      const uint64_t block_align = LittleEndian(&format[12], 2);
      byte_rate = LittleEndian(&format[8], 4);
      // Rebuilds a missing byte rate: 44100 samples of 4 bytes make 176400 bytes per second, at
      // which 352800 bytes of data last 2 seconds.
      if (byte_rate == 0) byte_rate = sample_rate * block_align;
      have_format = true;
    } else if (id == "data") {
      data_size = std::min(size, file_size - body);
      have_data = true;
    }
    // A chunk at 12 with size 5 has its body at 20 and is followed by the next header at 26, not
    // 25.
    position = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!have_format) Malformed(file, "no format chunk");
  if (!have_data) Malformed(file, "no data chunk");
  if (byte_rate == 0) Malformed(file, "zero byte rate");
  return static_cast<double>(data_size) / static_cast<double>(byte_rate);
}

constexpr size_t kOggPageHeader = 27;
// The all-ones granule position marks an Ogg page on which no packet ends, so it tells nothing
// about time.
constexpr uint64_t kNoGranule = ~uint64_t{0};

// What the first page tells about the stream; serial is used to recognise its last page.
struct OggStream {
  uint64_t serial = 0;
  double rate = 0;
  uint64_t pre_skip = 0;  // Opus: samples to drop at the start
};

OggStream ReadOggFirstPage(std::ifstream& stream, const std::filesystem::path& file) {
  std::array<unsigned char, kOggPageHeader> header{};
  stream.seekg(0);
  if (!ReadExactly(stream, header.data(), header.size())) Malformed(file, "short Ogg page");
  // Byte 26 holds the number of segment sizes that follow the fixed header.
  std::vector<unsigned char> segments(header[26]);
  if (!ReadExactly(stream, segments.data(), segments.size()) || segments.empty()) Malformed(file, "short Ogg page");
  // Reading one segment is enough, since the identification packet at the start is far shorter
  // than 255 bytes.
  std::vector<unsigned char> packet(segments[0]);
  if (!ReadExactly(stream, packet.data(), packet.size())) Malformed(file, "short Ogg page");
  OggStream ogg;
  ogg.serial = LittleEndian(&header[14], 4);
  // The rate sits behind the 7 byte signature, a 4 byte version and the channel count, hence
  // offset 12.
  if (packet.size() >= 16 && std::memcmp(packet.data(), "\x01vorbis", 7) == 0) {
    ogg.rate = static_cast<double>(LittleEndian(&packet[12], 4));
  } else if (packet.size() >= 19 && std::memcmp(packet.data(), "OpusHead", 8) == 0) {
    ogg.rate = 48000;  // Opus granules always count 48 kHz samples
    ogg.pre_skip = LittleEndian(&packet[10], 2);
  } else {
    Malformed(file, "an Ogg stream that is neither Vorbis nor Opus");
  }
  if (ogg.rate <= 0) Malformed(file, "zero sample rate");
  return ogg;
}

// The granule position of the stream's last page that ends a packet.
uint64_t ReadOggLastGranule(std::ifstream& stream, const std::filesystem::path& file, uint64_t file_size,
                            uint64_t serial) {
  // A page is at most 27 + 255 + 255 * 255 bytes, so the last whole page
  // starts within that distance of the end.
  constexpr uint64_t kLongestPage = kOggPageHeader + 255 + 255 * 255;
  const uint64_t start = file_size > kLongestPage ? file_size - kLongestPage : 0;
  std::vector<unsigned char> tail(file_size - start);
  stream.seekg(static_cast<std::streamoff>(start));
  if (!ReadExactly(stream, tail.data(), tail.size())) Malformed(file, "cannot read the last Ogg page");
  // Searches backwards, so the first match is the last page. The start leaves room for a whole
  // header, keeping the reads below inside tail: with 100 bytes, the first position tried is 73.
  for (size_t at = tail.size() >= kOggPageHeader ? tail.size() - kOggPageHeader + 1 : 0; at-- > 0;) {
    // The version byte must be 0 too, which rules out some chance matches of the four letters
    // inside packet data.
    if (std::memcmp(&tail[at], "OggS", 4) != 0 || tail[at + 4] != 0) continue;
    const uint64_t granule = LittleEndian(&tail[at + 6], 8);
    // Passes over pages of other streams and pages that end no packet.
    if (granule != kNoGranule && LittleEndian(&tail[at + 14], 4) == serial) return granule;
  }
  Malformed(file, "no final Ogg page");
}

}  // namespace

double ReadAudioFileLength(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw ResourceError("cannot read sound " + file.string());
  stream.seekg(0, std::ios::end);
  const auto end = stream.tellg();
  if (end < 0) throw ResourceError("cannot read sound " + file.string());
  const auto file_size = static_cast<uint64_t>(end);
  std::array<unsigned char, 12> magic{};
  stream.seekg(0);
  if (!ReadExactly(stream, magic.data(), magic.size())) Malformed(file, "not a WAV or Ogg file");
  if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(&magic[8], "WAVE", 4) == 0) {
    return WaveLength(stream, file, file_size);
  }
  if (std::memcmp(magic.data(), "OggS", 4) == 0) {
    const OggStream ogg = ReadOggFirstPage(stream, file);
    const uint64_t granule = ReadOggLastGranule(stream, file, file_size, ogg.serial);
    // For Opus, granule 96312 less a pre-skip of 312 is 96000 samples, or 2 seconds at 48000. A
    // granule not above the pre-skip gives 0, as the unsigned subtraction would wrap.
    return granule > ogg.pre_skip ? static_cast<double>(granule - ogg.pre_skip) / ogg.rate : 0.0;
  }
  Malformed(file, "not a WAV or Ogg file");
}

}  // namespace platform
