/*
 * Turns the language table from JSON into records and then into a map by key, failing loudly on a
 * malformed table or a repeated key. ExpandLineBreaks is a separate step on a single text; neither
 * parsing nor indexing applies it.
 */
#include "core/str_language.h"

#include "platform/json/json_read.h"
#include "platform/runtime/failure.h"

namespace game {

std::vector<StrLanguage> ParseStrLanguage(const nlohmann::json& table, std::string_view what) {
  if (!table.is_array()) platform::ThrowJsonTypeError(what, "an array of texts", table);
  std::vector<StrLanguage> records;
  platform::ReadJsonValue(table, what, records);
  return records;
}

StrLanguageDic IndexStrLanguage(const std::vector<StrLanguage>& records, std::string_view what) {
  StrLanguageDic byKey;
  for (const StrLanguage& record : records) {
    // emplace leaves the first record in place and reports false when the key exists.
    if (!byKey.emplace(record.key, record).second) {
      throw platform::ProgrammingError(std::string(what) + ": the key \"" + record.key + "\" is given twice");
    }
  }
  return byKey;
}

std::string ExpandLineBreaks(std::string_view stored) {
  std::string text;
  text.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // A backslash at the very end, or before another character, is kept as it stands.
    if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += stored[i];
    }
  }
  return text;
}

}  // namespace game
