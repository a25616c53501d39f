/*
 * Checks AES-256-ECB encryption and Base64 against published vectors, by round trips, and with
 * input that must be refused. Hex helpers turn the vectors into bytes and results back into
 * comparable text. A fixture runs the openssl command on files in its own temporary directory with
 * the same key, so both directions are also compared with a second implementation; where the
 * command is absent, that test is skipped. A key of the wrong size raises ProgrammingError, while
 * bad data raises CryptoError or Base64Error.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/crypto/aes_ecb.h"
#include "platform/crypto/base64.h"
#include "platform/runtime/failure.h"

namespace platform {
namespace {

std::string FromHex(std::string_view hex) {
  std::string bytes;
  // Takes two digits per byte, so "603d" gives 0x60 0x3d; the i + 1 bound drops an unpaired last
  // digit.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char byte : bytes) {
    // Plain char may be signed, and a byte such as 0xF3 would then shift to a negative index; the
    // cast keeps both indices within 0 to 15.
    hex += kDigits[static_cast<unsigned char>(byte) >> 4];
    hex += kDigits[static_cast<unsigned char>(byte) & 0xF];
  }
  return hex;
}

// NIST SP 800-38A, F.1.5 ECB-AES256.Encrypt.
constexpr std::string_view kNistKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr std::string_view kNistPlaintext =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr std::string_view kNistCiphertext =
    "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
    "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7";

// The 26 letters plus "abcdef" make exactly the 32 bytes that AES-256 needs.
const std::string kTextKey = "abcdefghijklmnopqrstuvwxyzabcdef";

TEST(AesEcb, MatchesTheNistVectorBlockForBlock) {
  const std::string key = FromHex(kNistKey);
  const std::string ciphertext = AesEcbEncrypt(FromHex(kNistPlaintext), key);
  // ECB enciphers each block alone: the four data blocks must equal the
  // published ones, followed by one block that is all padding.
  ASSERT_EQ(ciphertext.size(), 80u);
  EXPECT_EQ(ToHex(ciphertext.substr(0, 64)), kNistCiphertext);

  // The published ciphertext carries no padding, so decrypting it needs this block appended.
  // Independent blocks make that possible, and the block alone decrypts to an empty string.
  const std::string paddingBlock = ciphertext.substr(64);
  EXPECT_EQ(AesEcbDecrypt(FromHex(kNistCiphertext) + paddingBlock, key), FromHex(kNistPlaintext));
  EXPECT_EQ(AesEcbDecrypt(paddingBlock, key), "");
}

TEST(AesEcb, PadsEveryLengthToTheNextWholeBlock) {
  // Lengths 0 to 33 cross the block boundaries at 16 and 32. A full block still gains another: 15
  // bytes encrypt to 16, but 16 bytes to 32.
  for (std::size_t length = 0; length <= 33; ++length) {
    std::string plaintext;
    for (std::size_t i = 0; i < length; ++i) plaintext += static_cast<char>(i * 37);
    const std::string ciphertext = AesEcbEncrypt(plaintext, kTextKey);
    EXPECT_EQ(ciphertext.size(), (length / 16 + 1) * 16) << length;
    EXPECT_EQ(AesEcbDecrypt(ciphertext, kTextKey), plaintext) << length;
  }
}

TEST(AesEcb, RejectsKeysThatAreNot32Bytes) {
  // 16 bytes would be a valid AES-128 key, yet is refused too. The decrypt call gets one whole
  // block, so its length cannot be what throws.
  for (const std::size_t length : {0u, 16u, 31u, 33u}) {
    const std::string key(length, 'k');
    EXPECT_THROW(AesEcbEncrypt("x", key), ProgrammingError) << length;
    EXPECT_THROW(AesEcbDecrypt(std::string(16, '\0'), key), ProgrammingError) << length;
  }
}

TEST(AesEcb, RejectsCiphertextThatDoesNotDecrypt) {
  const std::string ciphertext = AesEcbEncrypt(R"({"CoinsNum":20000.0})", kTextKey);
  EXPECT_THROW(AesEcbDecrypt("", kTextKey), CryptoError);
  EXPECT_THROW(AesEcbDecrypt(ciphertext.substr(0, ciphertext.size() - 1), kTextKey), CryptoError);
  EXPECT_THROW(AesEcbDecrypt(ciphertext + "x", kTextKey), CryptoError);

  std::string corrupted = ciphertext;
  // Changing one ciphertext byte scrambles the whole last block when decrypted, and that is where
  // the padding sits.
  corrupted.back() = static_cast<char>(corrupted.back() ^ 0x5A);
  EXPECT_THROW(AesEcbDecrypt(corrupted, kTextKey), CryptoError);

  std::string otherKey = kTextKey;
  otherKey[0] = 'z';
  EXPECT_THROW(AesEcbDecrypt(ciphertext, otherKey), CryptoError);
}

class OpensslCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here still runs TearDown, which finds directory_ empty and removes nothing.
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "openssl command not installed";
    // mkdtemp replaces the X characters in place, hence a mutable string rather than a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnvale-crypto-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    // Openssl() puts these paths in single quotes for the shell, so a quote inside one would end
    // it early.
    ASSERT_EQ(directory_.string().find('\''), std::string::npos);
  }
  void TearDown() override {
    if (!directory_.empty()) std::filesystem::remove_all(directory_);
  }

  std::string Path(const char* name) const { return (directory_ / name).string(); }

  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // command starts.
  static void Write(const std::string& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  static std::string Read(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
  }
  // Runs `openssl enc` on file `in`, giving the content of file `out`.
  std::string Openssl(const std::string& options, std::string_view input) const {
    Write(Path("in"), input);
    const std::string command = "openssl enc -aes-256-ecb -K " + ToHex(kTextKey) + " " + options + " -in '" +
                                Path("in") + "' -out '" + Path("out") + "' 2>'" + Path("err") + "'";
    const int status = std::system(command.c_str());
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns a string.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << Read(Path("err"));
    return Read(Path("out"));
  }

  std::filesystem::path directory_;
};

TEST_F(OpensslCommandLine, AgreesWithOurCipherAndBase64BothWays) {
  // Raw strings do not process escapes, so the six UTF-8 bytes of the city sit in an ordinary
  // literal between two raw ones.
  const std::string plaintext = R"({"PlantList":null,"City":")"
                                "\xe5\x8c\x97\xe4\xba\xac"
                                R"(","CoinsNum":20000.0,"RMB_Number":0.3})";
  const std::string ours = Base64Encode(AesEcbEncrypt(plaintext, kTextKey));

  std::string theirs = Openssl("-base64 -A", plaintext);
  while (!theirs.empty() && (theirs.back() == '\n' || theirs.back() == '\r')) theirs.pop_back();
  EXPECT_EQ(ours, theirs);

  EXPECT_EQ(Openssl("-d -base64 -A", ours), plaintext);
}

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [bytes, text] : vectors) {
    EXPECT_EQ(Base64Encode(bytes), text) << bytes;
    EXPECT_EQ(Base64Decode(text), bytes) << text;
  }
}

TEST(Base64, RoundTripsEveryByteValue) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Modulo 3 these lengths leave 2, 0 and 1 bytes, covering each padding form; 256 includes all
  // byte values.
  for (std::size_t length : {254u, 255u, 256u}) {
    const std::string part = bytes.substr(0, length);
    EXPECT_EQ(Base64Decode(Base64Encode(part)), part) << length;
  }
  // The bits of FB FF split into 62, 63 and 60, which reaches the two symbols that differ in the
  // URL-safe alphabet.
  EXPECT_EQ(Base64Encode("\xfb\xff"), "+/8=");
}

TEST(Base64, RejectsTextThatIsNotCanonical) {
  // For the last two: 'h' is 33, or 100001, and its low four bits must be zero before "=="; '9' is
  // 61, or 111101, and its low two must be zero before "=".
  const char* bad[] = {
      "Zg=",            // length not a multiple of 4
      "Zm9vY",          // length not a multiple of 4
      "Zm9v\n",         // line terminator
      "Zm9-",           // URL-safe alphabet
      "Zm 9",           // space
      "Zm9v\xc3\xa9=",  // non-ASCII
      "====",           // padding only
      "Z===",           // three pad characters
      "Zg==Zg==",       // padding inside
      "Z=g=",           // padding before data
      "Zh==",           // bits under the padding not zero
      "Zm9=",           // bits under the padding not zero
  };
  for (const char* text : bad) EXPECT_THROW(Base64Decode(text), Base64Error) << text;
}

}  // namespace
}  // namespace platform
