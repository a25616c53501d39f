#pragma once
// The playing time of a sound file, read from its headers without decoding:
// RIFF WAVE (data size over byte rate) and Ogg Vorbis or Opus (the last
// page's granule position over the sample rate).

#include <filesystem>

namespace platform {

// Throws ResourceError naming the file when it is neither, or malformed.
double ReadAudioFileLength(const std::filesystem::path& file);

}  // namespace platform
