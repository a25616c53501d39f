/*
 * Decodes UTF-8 by reading the length from the lead byte and then adding six bits per continuation
 * byte. Every path moves the position forward, so a loop over a text always ends.
 */
#include "platform/render/utf8.h"

namespace platform {

// `position` must be below the text's size, as the lead byte is read unchecked.
char32_t DecodeUtf8(std::string_view text, size_t& position) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(position);
  size_t length = 0;
  char32_t code_point = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++position;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, code_point = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code_point = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code_point = lead & 0x07, minimum = 0x10000;
  } else {
    ++position;
    return kReplacementCharacter;
  }
  // Only the lead byte is skipped, so the bytes after it are decoded on their own.
  if (position + length > text.size()) {
    ++position;
    return kReplacementCharacter;
  }
  for (size_t i = 1; i < length; ++i) {
    if ((byte(position + i) & 0xC0) != 0x80) {
      ++position;
      return kReplacementCharacter;
    }
    // For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives 0xE9.
    code_point = (code_point << 6) | (byte(position + i) & 0x3F);
  }
  // From here a rejected sequence is skipped whole: C0 80 decodes to 0, below the minimum 0x80,
  // and yields one replacement character.
  position += length;
  // Overlong forms, surrogates and values past Unicode are not characters.
  if (code_point < minimum || code_point > 0x10FFFF || (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return kReplacementCharacter;
  }
  return code_point;
}

bool IsWideCharacter(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace platform
