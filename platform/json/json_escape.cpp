/*
 * Turns UTF-8 text into quoted JSON literals. AppendJsonString alternates between two steps:
 * PlainRun measures the stretch that can be copied unchanged, and the character that stopped it is
 * then escaped, replaced or split into surrogates. Both steps decode multibyte characters with
 * DecodeMultibyte, so they agree on where a character ends. The only state is the caller's output
 * string, which is appended to and never cleared.
 */
#include "platform/json/json_escape.h"

#include <cstdint>

namespace platform {
namespace {

// Doubles as the failure mark of DecodeMultibyte. A genuine U+FFFD in the text is thus handled
// like a malformed sequence, which changes nothing because both are written alike.
constexpr char32_t kReplacementCharacter = 0xFFFD;

struct DecodedCharacter {
  char32_t codePoint;
  std::size_t length;  // bytes consumed
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the character at `at` (not ASCII). A malformed sequence consumes
// its maximal valid prefix and decodes as U+FFFD.
DecodedCharacter DecodeMultibyte(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t codePoint = 0;
  // Only the second byte can have a range narrower than 80..BF, and the lead byte decides it;
  // later bytes need just the continuation check.
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) secondLow = 0xA0;   // no overlong forms
    if (lead == 0xED) secondHigh = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) secondLow = 0x90;   // no overlong forms
    if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
  } else {
    // Bytes 80..BF cannot start a character, C0 and C1 could only start overlong forms, and F5..FF
    // would exceed U+10FFFF. One byte is consumed so that the caller still advances.
    return {kReplacementCharacter, 1};
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return {kReplacementCharacter, i};
    const auto byte = static_cast<unsigned char>(text[at + i]);
    const bool valid = i == 1 ? byte >= secondLow && byte <= secondHigh : IsContinuation(byte);
    // The offending byte is left unconsumed because it may start the next character: E2 82 41
    // gives U+FFFD with length 2, and the 41 is then read as "A".
    if (!valid) return {kReplacementCharacter, i};
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {codePoint, length};
}

// There is no one-byte form here, so `codePoint` must be at least 0x80. U+FFFD comes out as EF BF
// BD.
void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (codePoint & 0x3F));
}

// Writes the low 16 bits of `unit`, highest digit first, so a character beyond the BMP must be
// split into surrogates before it gets here.
void AppendUnicodeEscape(std::string& out, char32_t unit, const char* hexDigits) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += hexDigits[(unit >> shift) & 0xF];
}

// The short escape of a control character, or 0 when it has none.
char ShortEscape(unsigned char byte) {
  switch (byte) {
    case '\b': return 'b';
    case '\t': return 't';
    case '\n': return 'n';
    case '\f': return 'f';
    case '\r': return 'r';
    default: return 0;
  }
}

// An ASCII character that needs no escape.
bool WrittenAsIs(unsigned char byte, JsonEscape escape) {
  return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\' &&
         (byte != 0x7F || escape != JsonEscape::AsciiOnly);
}

// The length of the run of characters from `at` that are written as they
// are: ASCII that needs no escape, and in the minimal form well-formed UTF-8.
std::size_t PlainRun(std::string_view text, std::size_t at, JsonEscape escape) {
  std::size_t end = at;
  while (end < text.size()) {
    const auto byte = static_cast<unsigned char>(text[end]);
    if (byte < 0x80) {
      if (!WrittenAsIs(byte, escape)) break;
      ++end;
      continue;
    }
    if (escape != JsonEscape::Minimal) break;
    const DecodedCharacter decoded = DecodeMultibyte(text, end);
    // Ends the run before the bad sequence, which leaves it to AppendJsonString to write the
    // replacement.
    if (decoded.codePoint == kReplacementCharacter) break;
    end += decoded.length;
  }
  return end - at;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text, JsonEscape escape) {
  const char* hexDigits = escape == JsonEscape::AsciiOnly ? "0123456789ABCDEF" : "0123456789abcdef";
  out += '"';
  std::size_t at = 0;
  while (at < text.size()) {
    // A run of characters written as they are goes in at once.
    if (const std::size_t plain = PlainRun(text, at, escape)) {
      out.append(text, at, plain);
      at += plain;
      continue;
    }
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      ++at;
      if (byte == '"' || byte == '\\') {
        out += '\\';
        out += static_cast<char>(byte);
      } else if (byte < 0x20) {
        if (const char letter = ShortEscape(byte)) {
          out += '\\';
          out += letter;
        } else {
          AppendUnicodeEscape(out, byte, hexDigits);
        }
      } else if (byte == 0x7F && escape == JsonEscape::AsciiOnly) {
        AppendUnicodeEscape(out, byte, hexDigits);
      } else {
        out += static_cast<char>(byte);
      }
      continue;
    }
    const DecodedCharacter decoded = DecodeMultibyte(text, at);
    if (escape == JsonEscape::Minimal) {
      if (decoded.codePoint == kReplacementCharacter) {
        AppendUtf8(out, kReplacementCharacter);
      } else {
        out.append(text, at, decoded.length);
      }
    } else if (decoded.codePoint < 0x10000) {
      AppendUnicodeEscape(out, decoded.codePoint, hexDigits);
    } else {
      // The 20 bits left after the subtraction are shared out ten and ten. For U+1F600 the offset
      // is 0xF600, which gives D83D and DE00.
      const char32_t offset = decoded.codePoint - 0x10000;
      AppendUnicodeEscape(out, 0xD800 + (offset >> 10), hexDigits);
      AppendUnicodeEscape(out, 0xDC00 + (offset & 0x3FF), hexDigits);
    }
    // The length is at least 1 even for malformed input, so the loop always ends.
    at += decoded.length;
  }
  out += '"';
}

std::string QuoteJsonString(std::string_view text, JsonEscape escape) {
  std::string out;
  // Room for the text and its two quotes; escapes may still make the string grow.
  out.reserve(text.size() + 2);
  AppendJsonString(out, text, escape);
  return out;
}

}  // namespace platform
