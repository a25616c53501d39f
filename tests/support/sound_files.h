#pragma once
// Sound files made byte by byte for the audio tests: PCM WAV tones (with
// optional extra chunks) and header-only Ogg streams whose last page carries
// a chosen granule position.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

namespace platform::testing {

inline void PutLittleEndian(std::string& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i, value >>= 8) out.push_back(static_cast<char>(value & 0xff));
}

inline std::string RiffChunk(const std::string& id, const std::string& body) {
  std::string chunk = id;
  PutLittleEndian(chunk, body.size(), 4);
  chunk += body;
  if (body.size() % 2 == 1) chunk.push_back('\0');
  return chunk;
}

struct WavSpec {
  int sample_rate = 22050;
  int channels = 1;
  int bits = 16;  // 8 or 16
  double seconds = 0.5;
  std::string chunks_before_format;  // whole RIFF chunks placed first
  // Stands in the data chunk's size field when set, as streaming writers leave it.
  uint64_t data_size_field = 0;

  WavSpec WithChunkFirst(std::string chunk) const {
    WavSpec copy = *this;
    copy.chunks_before_format = std::move(chunk);
    return copy;
  }
  WavSpec WithDataSizeField(uint64_t size) const {
    WavSpec copy = *this;
    copy.data_size_field = size;
    return copy;
  }
};

inline WavSpec Tone(double seconds, int sample_rate = 22050, int channels = 1, int bits = 16) {
  WavSpec spec;
  spec.seconds = seconds;
  spec.sample_rate = sample_rate;
  spec.channels = channels;
  spec.bits = bits;
  return spec;
}

// A 440 Hz tone.
inline std::string WavBytes(const WavSpec& spec) {
  const int bytes_per_sample = spec.bits / 8;
  const auto frames = static_cast<uint64_t>(std::llround(spec.seconds * spec.sample_rate));
  std::string samples;
  for (uint64_t frame = 0; frame < frames; ++frame) {
    const double wave = 0.3 * std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(frame) / spec.sample_rate);
    for (int channel = 0; channel < spec.channels; ++channel) {
      if (spec.bits == 8) {
        samples.push_back(static_cast<char>(128 + std::lround(wave * 127)));
      } else {
        PutLittleEndian(samples, static_cast<uint16_t>(static_cast<int16_t>(std::lround(wave * 32767))), 2);
      }
    }
  }
  std::string format;
  PutLittleEndian(format, 1, 2);  // PCM
  PutLittleEndian(format, spec.channels, 2);
  PutLittleEndian(format, spec.sample_rate, 4);
  PutLittleEndian(format, static_cast<uint64_t>(spec.sample_rate) * spec.channels * bytes_per_sample, 4);
  PutLittleEndian(format, spec.channels * bytes_per_sample, 2);
  PutLittleEndian(format, spec.bits, 2);
  std::string data = "data";
  PutLittleEndian(data, spec.data_size_field ? spec.data_size_field : samples.size(), 4);
  data += samples;
  const std::string body = "WAVE" + spec.chunks_before_format + RiffChunk("fmt ", format) + data;
  std::string file = "RIFF";
  PutLittleEndian(file, body.size(), 4);
  return file + body;
}

// One Ogg page holding whole packets, each under 255 bytes (the checksum is
// left zero; readers of the length do not check it).
inline std::string OggPage(uint64_t granule, uint32_t serial, uint32_t sequence,
                           const std::vector<std::string>& packets) {
  std::string page = "OggS";
  page.push_back('\0');
  page.push_back(sequence == 0 ? '\x02' : '\0');
  PutLittleEndian(page, granule, 8);
  PutLittleEndian(page, serial, 4);
  PutLittleEndian(page, sequence, 4);
  PutLittleEndian(page, 0, 4);
  page.push_back(static_cast<char>(packets.size()));
  for (const std::string& packet : packets) page.push_back(static_cast<char>(packet.size()));
  for (const std::string& packet : packets) page += packet;
  return page;
}

inline std::string VorbisIdentification(uint32_t sample_rate) {
  std::string packet = "\x01vorbis";
  PutLittleEndian(packet, 0, 4);  // version
  packet.push_back('\x02');       // channels
  PutLittleEndian(packet, sample_rate, 4);
  PutLittleEndian(packet, 0, 12);  // bit rates
  packet.push_back('\xb8');        // block sizes
  packet.push_back('\x01');        // framing
  return packet;
}

inline std::string OpusHead(uint16_t pre_skip) {
  std::string packet = "OpusHead";
  packet.push_back('\x01');
  packet.push_back('\x02');
  PutLittleEndian(packet, pre_skip, 2);
  PutLittleEndian(packet, 44100, 4);  // the input's rate, for information only
  PutLittleEndian(packet, 0, 3);      // gain, mapping family
  return packet;
}

// A stream of the identification page, a filler page and a last page at `last_granule`.
inline std::string OggBytes(const std::string& identification, uint64_t last_granule) {
  constexpr uint32_t kSerial = 0x5eed;
  return OggPage(0, kSerial, 0, {identification}) + OggPage(last_granule / 2, kSerial, 1, {std::string(200, 'x')}) +
         OggPage(last_granule, kSerial, 2, {std::string(100, 'y')});
}

}  // namespace platform::testing
