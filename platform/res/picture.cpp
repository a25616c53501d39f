/*
 * Finds a picture's file, reads its size from the PNG header and caches the result only after both
 * succeed, so a failed load is tried afresh next time.
 */
#include "platform/res/picture.h"

#include <array>
#include <fstream>
#include <map>

#include "platform/res/resources.h"

namespace platform {
namespace {

uint32_t BigEndian32(const unsigned char* bytes) {
  // Widening before the shift keeps a high byte from overflowing int; bytes 0, 0, 1, 64 give 320.
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

// Reads width and height from the IHDR chunk, which a PNG must start with.
void ReadPngSize(Picture& picture) {
  std::ifstream stream(picture.file, std::ios::binary);
  // Signature 8 bytes, chunk length 4, chunk type 4, width 4, height 4; a shorter file fails the
  // read and is refused.
  std::array<unsigned char, 24> header{};
  stream.read(reinterpret_cast<char*>(header.data()), header.size());
  static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!stream || !std::equal(kSignature.begin(), kSignature.end(), header.begin()) ||
      std::string_view(reinterpret_cast<const char*>(&header[12]), 4) != "IHDR") {
    throw ResourceError("picture " + picture.file.string() + " is not a PNG file");
  }
  picture.width = static_cast<int>(BigEndian32(&header[16]));
  picture.height = static_cast<int>(BigEndian32(&header[20]));
}

}  // namespace

PictureRef LoadPicture(std::string_view path) {
  static std::map<std::string, PictureRef, std::less<>> cache;
  auto file = Resources::Find(path);
  if (!file)
    throw ResourceError("picture \"" + std::string(path) + "\" not found under " + Resources::DataRoot().string());
  // Keyed by the file found, so two names for one file share a Picture, whose path is the name
  // asked for first.
  const std::string key = file->string();
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  auto picture = std::make_shared<Picture>();
  picture->path = std::string(path);
  picture->file = *file;
  ReadPngSize(*picture);
  cache.emplace(key, picture);
  return picture;
}

}  // namespace platform
