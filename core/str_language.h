#pragma once
// The language texts: records of "Data/StrLanguage", a JSON array of
// { "key": ..., "CH": ..., "EN": ... }, and the rules for reading them.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/field_list.h"

namespace game {

struct StrLanguage {
  std::string key;
  std::string CH;  // Chinese text
  std::string EN;  // English text

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("key", &StrLanguage::key), platform::FieldOf("CH", &StrLanguage::CH),
                               platform::FieldOf("EN", &StrLanguage::EN));
  }
};

using StrLanguageDic = std::unordered_map<std::string, StrLanguage>;

// The records of the table, in file order; anything but an array of records
// of string members throws platform::ProgrammingError naming `what`.
std::vector<StrLanguage> ParseStrLanguage(const nlohmann::json& table, std::string_view what);

// The records by key. A key given twice throws platform::ProgrammingError:
// which of the two texts was meant cannot be known.
StrLanguageDic IndexStrLanguage(const std::vector<StrLanguage>& records, std::string_view what);

// The stored text with every two-character sequence backslash-n turned into a
// line break (the table writes line breaks that way).
std::string ExpandLineBreaks(std::string_view stored);

}  // namespace game
