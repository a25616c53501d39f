/*
 * Converts between bytes and padded Base64 text. Encoding packs three bytes into a 24-bit group
 * and writes it as four 6-bit characters; decoding goes back through a table built at compile time
 * from the same alphabet. Decoding is strict: whitespace, missing or misplaced padding and stray
 * bits under the padding throw Base64Error, so a byte string has exactly one text that is
 * accepted.
 */
#include "platform/crypto/base64.h"

#include <array>
#include <cstdint>

namespace platform {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Outside the range of real values, which end at 63.
constexpr std::uint8_t kNotInAlphabet = 0xFF;

// Inverts the alphabet, indexed by byte value. The '=' is not in it, so misplaced padding is
// caught by the same lookup as a foreign character.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
  std::array<std::uint8_t, 256> table{};
  table.fill(kNotInAlphabet);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint8_t>(i);
  return table;
}
constexpr std::array<std::uint8_t, 256> kDecodeTable = MakeDecodeTable();

[[noreturn]] void Reject(const std::string& why) { throw Base64Error("invalid Base64: " + why); }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Rounds up to whole groups: 4 bytes give 6 / 3 = 2 groups, so 8 characters.
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* to = out.data();
  std::size_t at = 0;
  for (; at + 3 <= bytes.size(); at += 3) {
    // The cast to unsigned char comes first; where char is signed, a byte above 0x7F would
    // otherwise spread its sign over the rest of the group.
    const std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
                                static_cast<unsigned char>(bytes[at + 2]);
    *to++ = kAlphabet[group >> 18];
    *to++ = kAlphabet[(group >> 12) & 0x3F];
    *to++ = kAlphabet[(group >> 6) & 0x3F];
    *to++ = kAlphabet[group & 0x3F];
  }
  // The last group's missing bytes stay as the '=' the text was filled with.
  const std::size_t rest = bytes.size() - at;
  // One byte left over gives two characters, two give three. The byte 0x4D makes the group
  // 0x4D0000, whose top sextets 19 and 16 are T and Q, so the text is "TQ==".
  if (rest > 0) {
    std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 16;
    if (rest == 2) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    *to++ = kAlphabet[group >> 18];
    *to++ = kAlphabet[(group >> 12) & 0x3F];
    if (rest == 2) *to = kAlphabet[(group >> 6) & 0x3F];
  }
  return out;
}

std::string Base64Decode(std::string_view text) {
  // Also makes the look at the second last character below valid, since a text that is not empty
  // now has at least four.
  if (text.size() % 4 != 0) Reject("length " + std::to_string(text.size()) + " is not a multiple of 4");
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

  std::string out;
  out.reserve(text.size() / 4 * 3);
  const std::size_t dataEnd = text.size() - padding;
  for (std::size_t at = 0; at < text.size(); at += 4) {
    std::uint32_t group = 0;
    std::size_t sextets = 0;
    // Stops at the padding, so only the last group can have fewer than four sextets, and it has at
    // least two because at most two '=' are counted as padding.
    for (std::size_t i = at; i < at + 4 && i < dataEnd; ++i) {
      const std::uint8_t value = kDecodeTable[static_cast<unsigned char>(text[i])];
      if (value == kNotInAlphabet) {
        Reject(text[i] == '=' ? "padding before the end at offset " + std::to_string(i)
                              : "character " + std::to_string(static_cast<unsigned char>(text[i])) + " at offset " +
                                    std::to_string(i));
      }
      group = group << 6 | value;
      ++sextets;
    }
    // Moves a short group up to the top of the 24 bits, so the bytes are taken from the same
    // places as in a full one; two sextets shift by 12.
    group <<= 6 * (4 - sextets);
    out += static_cast<char>(group >> 16);
    if (sextets >= 3) out += static_cast<char>((group >> 8) & 0xFF);
    if (sextets == 4) out += static_cast<char>(group & 0xFF);
    // Two sextets carry 12 bits for one byte, so the other 4 must be zero. "TQ==" passes, while
    // "TR==" leaves 0x1000 and is refused, though both would give the byte 0x4D.
    const std::uint32_t unusedBits = sextets == 2 ? group & 0xFFFF : sextets == 3 ? group & 0xFF : 0;
    if (unusedBits != 0) Reject("non-zero bits under the padding");
  }
  return out;
}

}  // namespace platform
