/*
 * Steps through UTF-8 text in two ways. WellFormedPrintable validates each sequence in full and
 * drops what fails, while the counting and stepping functions only tell continuation bytes from
 * others. Those give whole characters only for well-formed text, so raw input should pass through
 * WellFormedPrintable first.
 */
#include "platform/ui/utf8_text.h"

namespace platform::utf8 {
namespace {

// Continuation bytes have the top bits 10: 0xB8 & 0xC0 is 0x80, while the lead byte 0xE4 gives
// 0xC0.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Length of the well-formed sequence at `offset`, or 0 when it is not one.
size_t SequenceLength(std::string_view text, size_t offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong forms, so they end in the last branch, as do stray
  // continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) second_low = 0xA0;   // no overlong forms
    if (lead == 0xED) second_high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its bytes are read.
  if (offset + length > text.size()) return 0;
  const auto second = static_cast<unsigned char>(text[offset + 1]);
  if (second < second_low || second > second_high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) return 0;
  }
  return length;
}

}  // namespace

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (char byte : text) {
    if (!IsContinuation(static_cast<unsigned char>(byte))) ++count;
  }
  return count;
}

size_t PreviousBoundary(std::string_view text, size_t offset) {
  if (offset > text.size()) offset = text.size();
  if (offset == 0) return 0;
  // Steps back at least one byte, then on to a lead byte. In "a中" (61 E4 B8 AD) offset 4 goes
  // through 3 and 2 to 1.
  --offset;
  while (offset > 0 && IsContinuation(static_cast<unsigned char>(text[offset]))) --offset;
  return offset;
}

size_t NextBoundary(std::string_view text, size_t offset) {
  if (offset >= text.size()) return text.size();
  ++offset;
  while (offset < text.size() && IsContinuation(static_cast<unsigned char>(text[offset]))) ++offset;
  return offset;
}

size_t PrefixBytes(std::string_view text, size_t count) {
  size_t offset = 0;
  for (size_t i = 0; i < count && offset < text.size(); ++i) offset = NextBoundary(text, offset);
  return offset;
}

std::string WellFormedPrintable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t offset = 0;
  while (offset < text.size()) {
    const size_t length = SequenceLength(text, offset);
    if (length == 0) {
      // Skips a single byte, so good text right after it survives: E4 41 loses E4 and keeps "A".
      ++offset;
      continue;
    }
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (length > 1 || (lead >= 0x20 && lead != 0x7F)) out.append(text.substr(offset, length));
    offset += length;
  }
  return out;
}

}  // namespace platform::utf8
