#pragma once
// Reads a program's deployment settings into its settings record: the
// record's defaults, then one JSON settings file, then TARNVALE_* environment
// variables. The program declares its keys once, in a table of SettingKeys
// (where each value lives in the record and the form it must have); the file
// reader, the environment overrides and the value checks all walk that table.
//
// Keys nest in the file as objects, one level per dot of the key's path.
// Unknown keys, values of the wrong type and values breaking their key's rule
// are SettingsErrors; a message names the file and key (or the environment
// variable), never the value, since values may be secrets.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/runtime/environment.h"

namespace platform {

// A settings file that cannot be used or a bad override.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The settings file to read: explicitFile (it must exist), otherwise
// $XDG_CONFIG_HOME/tarnvale/settings.json (XDG_CONFIG_HOME set to an absolute
// path) or else $HOME/.config/tarnvale/settings.json, when that file exists.
std::optional<std::filesystem::path> LocateSettingsFile(const std::optional<std::filesystem::path>& explicitFile,
                                                        const EnvironmentLookup& env);

// "TARNVALE_" followed by the path in capitals, dots turned into underscores.
std::string SettingEnvironmentName(std::string_view path);

// A form a value must have; returns what it must be when the value breaks it
// (completing "setting \"x\" in FILE ..."), nothing when it is fine.
template <class Value>
using SettingRule = std::optional<std::string_view> (*)(const Value&);

// Where a key's value lives in the record, and the form it must have.
template <class Record, class Value>
struct SettingSlot {
  using ValueType = Value;
  Value& (*access)(Record&);
  SettingRule<Value> rule = nullptr;  // none: every value of the type is fine
};

// The types a setting can have, listed once for the values read and the slots.
template <class... Values>
struct SettingTypes {
  using Value = std::variant<Values...>;
  template <class Record>
  using Field = std::variant<SettingSlot<Record, Values>...>;
};
using SettingTypeList = SettingTypes<std::string, bool, double, std::vector<std::string>>;
using SettingValue = SettingTypeList::Value;
template <class Record>
using SettingField = SettingTypeList::Field<Record>;

template <class Record>
struct SettingKey {
  std::string_view path;  // dotted path in the JSON file, "weather.tokens.hour24"
  SettingField<Record> field;
};

// A key as the reader sees it: its path and the index of its type in SettingValue.
struct SettingShape {
  std::string_view path;
  std::size_t type;
};

// Checks a value read for the key at `index` against that key's rule and keeps
// it; returns the rule's complaint instead when the value breaks it.
using SettingStore = std::function<std::optional<std::string_view>(std::size_t index, SettingValue value)>;

// Reads the located settings file, then the environment (an empty lookup:
// none), handing every value to `store`. Throws SettingsError.
void ReadSettings(std::span<const SettingShape> keys, const SettingStore& store,
                  const std::optional<std::filesystem::path>& explicitFile, const EnvironmentLookup& env);

// The record's defaults, then the located file, then the TARNVALE_* environment
// overrides of `keys`. Throws SettingsError.
template <class Record>
Record LoadSettings(std::span<const SettingKey<Record>> keys, const std::optional<std::filesystem::path>& explicitFile,
                    const EnvironmentLookup& env) {
  std::vector<SettingShape> shapes;
  shapes.reserve(keys.size());
  for (const SettingKey<Record>& key : keys) shapes.push_back({key.path, key.field.index()});
  Record record{};
  const SettingStore store = [&](std::size_t index, SettingValue value) {
    return std::visit(
        [&](const auto& slot) -> std::optional<std::string_view> {
          using Value = typename std::decay_t<decltype(slot)>::ValueType;
          Value& read = std::get<Value>(value);
          if (slot.rule) {
            if (auto requirement = slot.rule(read)) return requirement;
          }
          slot.access(record) = std::move(read);
          return std::nullopt;
        },
        keys[index].field);
  };
  ReadSettings(shapes, store, explicitFile, env);
  return record;
}

}  // namespace platform
