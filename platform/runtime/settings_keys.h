#pragma once
// The table of settings keys. The file reader, the environment overrides and
// the value checks all walk this one table, so a key is declared once.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/runtime/settings.h"

namespace platform {

// A form a value must have; returns what it must be when the value breaks it
// (completing "setting \"x\" in FILE ..."), nothing when it is fine.
template <class Value>
using SettingRule = std::optional<std::string_view> (*)(const Value&);

// Where a key's value lives in Settings, and the form it must have.
template <class Value>
struct SettingSlot {
  using ValueType = Value;
  Value& (*access)(Settings&);
  SettingRule<Value> rule = nullptr;  // none: every value of the type is fine
};

using SettingField = std::variant<SettingSlot<std::string>, SettingSlot<bool>, SettingSlot<double>,
                                  SettingSlot<std::vector<std::string>>>;

struct SettingKey {
  std::string_view path;  // dotted path in the JSON file, "weather.tokens.hour24"
  SettingField field;
};

std::span<const SettingKey> SettingKeys();

// The key of that dotted path, or nothing.
const SettingKey* FindSettingKey(std::string_view path);

// "TARNVALE_" followed by the path in capitals, dots turned into underscores.
std::string SettingEnvironmentName(std::string_view path);

}  // namespace platform
