/*
 * Turns the player record into the save file's text and back. Saving goes through JSON, encryption
 * and Base64 to an atomic file replacement; loading undoes these codings in the opposite order.
 * Both directions take the key from the current settings.
 */
#include "core/io_helper.h"

#include "core/save_data_json.h"
#include "core/settings.h"
#include "platform/crypto/aes_ecb.h"
#include "platform/crypto/base64.h"

namespace game {
namespace {

const std::string& CipherKey() { return Settings::Current().save.cipher_key; }

}  // namespace

void IOHelper::SetData(const std::string& fileName, const SaveDataCom& data,
                       const platform::BeforeReplaceHook& beforeReplace) {
  // The whole text is built before the file is touched, so a failure while serialising or
  // enciphering leaves the previous save as it was.
  platform::WriteFileAtomically(fileName, RijndaelEncrypt(SerializeObject(data), CipherKey()), beforeReplace);
}

std::optional<SaveDataCom> IOHelper::GetData(const std::string& fileName) {
  const std::optional<std::string> text = platform::ReadFileIfExists(fileName);
  if (!text) throw platform::FileError("no save file at " + fileName);
  // Tested before decoding, so an empty file means no record and is not taken for a damaged one.
  if (text->empty()) return std::nullopt;
  return DeserializeObject(RijndaelDecrypt(*text, CipherKey()));
}

std::string IOHelper::SerializeObject(const SaveDataCom& data) { return SaveDataToJson(data); }

SaveDataCom IOHelper::DeserializeObject(const std::string& text) { return SaveDataFromJson(text); }

std::string IOHelper::RijndaelEncrypt(const std::string& text, const std::string& key) {
  return platform::Base64Encode(platform::AesEcbEncrypt(text, key));
}

std::string IOHelper::RijndaelDecrypt(const std::string& text, const std::string& key) {
  return platform::AesEcbDecrypt(platform::Base64Decode(text), key);
}

void IOHelper::CreateDirectory(const std::string& directory) { platform::CreatePrivateDirectories(directory); }

}  // namespace game
