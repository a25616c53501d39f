/*
 * Encrypts and decrypts whole strings in memory with OpenSSL's EVP calls. Both public functions
 * end in Run, which takes the direction as a flag and keeps nothing between calls. The cipher
 * context belongs to a unique_ptr, so it is freed on the throwing paths as well. A key of the
 * wrong size raises ProgrammingError, while bad data and library failures raise CryptoError.
 */
#include "platform/crypto/aes_ecb.h"

#include <climits>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "platform/runtime/failure.h"

namespace platform {
namespace {

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

void CheckKey(std::string_view key) {
  if (key.size() != kAesKeySize) {
    throw ProgrammingError("AES-256 key must be " + std::to_string(kAesKeySize) + " bytes, got " +
                           std::to_string(key.size()));
  }
}

// Leaves OpenSSL's per-thread error queue empty so a failure here is not
// reported later by an unrelated OpenSSL user on this thread.
[[noreturn]] void Fail(const std::string& message) {
  ERR_clear_error();
  throw CryptoError(message);
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Run(std::string_view input, std::string_view key, bool encrypt) {
  CheckKey(key);
  // EVP counts lengths in int. Leaving one block of room keeps the output size, which padding can
  // make larger than the input, within that range.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) Fail("AES input too large");

  CipherContext context(EVP_CIPHER_CTX_new());
  if (!context) Fail("AES: cannot create a cipher context");
  // ECB uses no initialisation vector, hence the last null pointer.
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1) {
    Fail("AES: cipher initialisation failed");
  }
  // PKCS#7 padding is OpenSSL's default; stated here because the file format depends on it.
  EVP_CIPHER_CTX_set_padding(context.get(), 1);

  // Padding adds 1 to 16 bytes, so 5 bytes become 16 and 16 become 32; one spare block is enough.
  std::string output(input.size() + kAesBlockSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) != 1) {
    Fail(encrypt ? "AES encryption failed" : "AES decryption failed");
  }
  // The final call writes the padded last block when encrypting. When decrypting it checks and
  // strips the padding of the block held back by the update.
  int finalWritten = 0;
  if (EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
    Fail(encrypt ? "AES encryption failed" : "AES decryption failed: bad padding (wrong key or corrupted data)");
  }
  // Drops the unused room. Decrypting 32 bytes that hold 20 starts with a buffer of 48; the update
  // writes 16, the final call 4, and 20 remain.
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

}  // namespace

std::string AesEcbEncrypt(std::string_view plaintext, std::string_view key32) { return Run(plaintext, key32, true); }

std::string AesEcbDecrypt(std::string_view ciphertext, std::string_view key32) {
  // Checked ahead of the data, so a wrong key size is reported as such even when the ciphertext
  // length is wrong too.
  CheckKey(key32);
  // Encryption pads even an empty plaintext to a full block, so an empty ciphertext cannot be its
  // result.
  if (ciphertext.empty() || ciphertext.size() % kAesBlockSize != 0) {
    throw CryptoError("AES ciphertext length " + std::to_string(ciphertext.size()) + " is not a positive multiple of " +
                      std::to_string(kAesBlockSize));
  }
  return Run(ciphertext, key32, false);
}

}  // namespace platform
