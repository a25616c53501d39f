#pragma once
// The save file's codec and its reading and writing.
//
// File form, from the outside in: one line of standard Base64 (no line
// break, no terminator) of the AES-256-ECB ciphertext (PKCS#7 padding) of
// the UTF-8 JSON of save_data_json.h. The key is the 32 bytes of the
// `save.cipher_key` setting; a file reads only with the key that wrote it.

#include <optional>
#include <string>

#include "core/save_data_com.h"
#include "platform/runtime/local_files.h"

namespace game {

class IOHelper {
 public:
  // Serialises, enciphers with the setting's key and replaces the file
  // crash-safely (local_files.h). Throws platform::FileError.
  static void SetData(const std::string& fileName, const SaveDataCom& data,
                      const platform::BeforeReplaceHook& beforeReplace = {});

  // The record in the file; nothing when the file is empty. A missing file
  // throws platform::FileError; text that is not Base64 throws
  // platform::Base64Error, a ciphertext the key does not open
  // platform::CryptoError, a plaintext that is not the record SaveFormatError.
  static std::optional<SaveDataCom> GetData(const std::string& fileName);

  static std::string SerializeObject(const SaveDataCom& data);
  // Throws SaveFormatError.
  static SaveDataCom DeserializeObject(const std::string& text);

  // Base64 of the AES-256-ECB ciphertext of `text`; `key` must be 32 bytes.
  static std::string RijndaelEncrypt(const std::string& text, const std::string& key);
  // The inverse. Throws platform::Base64Error or platform::CryptoError.
  static std::string RijndaelDecrypt(const std::string& text, const std::string& key);

  // Creates the directory (and its parents, owner-only) when it does not
  // exist. Throws platform::FileError.
  static void CreateDirectory(const std::string& directory);
};

}  // namespace game
