#pragma once
// AES-256 in ECB mode with PKCS#7 padding: the cipher of the save file.
// Byte strings in, byte strings out (std::string holds arbitrary bytes).

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// Data that does not decrypt: a length that is not a positive multiple of
// the block size, or padding that is wrong (a different key or corrupted
// bytes). Also raised if the cipher library itself fails.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kAesKeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;

// A key that is not exactly kAesKeySize bytes throws ProgrammingError.
std::string AesEcbEncrypt(std::string_view plaintext, std::string_view key32);
std::string AesEcbDecrypt(std::string_view ciphertext, std::string_view key32);

}  // namespace platform
