/*
 * Makes random ids and keeps one per file. PersistentRandomId returns the id in the file if it
 * passes IsRandomId, and otherwise writes a new one from NewRandomId.
 */
#include "platform/native/persistent_id.h"

#include <array>
#include <cstdint>
#include <random>
#include <system_error>

#include "platform/runtime/local_files.h"

namespace platform {
namespace {

// Dash places in the text: 8 digits, then groups of 4, each after one more dash, so 8, 8 + 1 + 4 =
// 13, 18 and 23.
constexpr std::array<size_t, 4> kDashes = {8, 13, 18, 23};
constexpr size_t kIdLength = 36;

bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// Takes off the newline that PersistentRandomId writes after the id, which would otherwise fail
// the length check.
std::string_view TrimLineEnd(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string NewRandomId() {
  // Ids must differ between devices, so they come from the system's entropy,
  // never from the game's seedable random source.
  std::random_device device;
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t word = device();
    for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  // The upper four bits become 4 and the lower four stay random: 0xAB turns into 0x4B.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Two digits per byte put these dashes at the places in kDashes.
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += kHex[bytes[i] >> 4];
    id += kHex[bytes[i] & 15];
  }
  return id;
}

bool IsRandomId(std::string_view text) {
  if (text.size() != kIdLength) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash_place = i == kDashes[0] || i == kDashes[1] || i == kDashes[2] || i == kDashes[3];
    if (dash_place ? text[i] != '-' : !IsLowerHex(text[i])) return false;
  }
  return true;
}

std::string PersistentRandomId(const std::filesystem::path& file) {
  if (const auto kept = ReadFileIfExists(file)) {
    const std::string_view text = TrimLineEnd(*kept);
    if (IsRandomId(text)) return std::string(text);
  }
  const std::string id = NewRandomId();
  CreatePrivateDirectories(file.parent_path());
  WriteFileAtomically(file, id + "\n");
  return id;
}

}  // namespace platform
