/*
 * Builds a Settings value from a JSON file and then from environment variables, which therefore
 * win, and holds the process-wide current one. LoadSettings picks the file, ReadSection descends
 * through its objects, and ApplyEnvironment asks for one variable per key; both use the same key
 * table and pass values through Store, which checks type and rule before writing. Loading works on
 * a local Settings, so a load that throws hands nothing back. LoadSettings does not install its
 * result; that takes a separate call to SetCurrent.
 */
#include "platform/runtime/settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/runtime/settings_keys.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Strings = std::vector<std::string>;

// The function-local static is constructed on first use. SetCurrent assigns into this same object,
// so references from Current stay valid but show the new values.
Settings& CurrentStorage() {
  static Settings current;
  return current;
}

// --- Values from the file -------------------------------------------------

template <class Value>
std::optional<Value> FromJson(const json& value) {
  if constexpr (std::is_same_v<Value, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else if constexpr (std::is_same_v<Value, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::is_same_v<Value, double>) {
    if (value.is_number() && std::isfinite(value.get<double>())) return value.get<double>();
  } else {
    static_assert(std::is_same_v<Value, Strings>);
    // all_of is true for an empty array, so [] is an empty list; a single element that is not a
    // string rejects the whole list.
    bool strings = value.is_array() && std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); });
    if (strings) return value.get<Strings>();
  }
  return std::nullopt;
}

template <class Value>
constexpr std::string_view JsonTypeText() {
  if constexpr (std::is_same_v<Value, std::string>) return "must be a string";
  if constexpr (std::is_same_v<Value, bool>) return "must be true or false";
  if constexpr (std::is_same_v<Value, double>) return "must be a number";
  if constexpr (std::is_same_v<Value, Strings>) return "must be a list of strings";
}

// --- Values from the environment ------------------------------------------

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Blank text must leave here, since substr(npos) would throw. Otherwise " a b " gives first 1
  // and last 3, hence 3 characters, with the inner space kept.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <class Value>
std::optional<Value> FromEnvironment(const std::string& text) {
  if constexpr (std::is_same_v<Value, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<Value, bool>) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
  } else if constexpr (std::is_same_v<Value, double>) {
    double number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be one finite number: "1.5s" stops early, empty text is an error, and
    // "inf" parses but is not finite.
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
  } else {
    static_assert(std::is_same_v<Value, Strings>);
    Strings items;
    // Without this test, empty text would give a list of one empty item. Empty items are otherwise
    // kept: "a, b," gives "a", "b" and "".
    if (text.empty()) return items;
    std::string_view rest = text;
    while (true) {
      const auto comma = rest.find(',');
      items.emplace_back(Trimmed(rest.substr(0, comma)));
      if (comma == std::string_view::npos) return items;
      rest.remove_prefix(comma + 1);
    }
  }
}

template <class Value>
constexpr std::string_view EnvironmentTypeText() {
  if constexpr (std::is_same_v<Value, bool>) return "must be true, false, 1 or 0";
  if constexpr (std::is_same_v<Value, double>) return "must be a number";
  return "";  // every text is a string or a comma-separated list
}

// --- Storing one value ----------------------------------------------------

// origin names where the value came from ("setting \"x\" in FILE",
// "environment variable TARNVALE_X"). Messages never carry the value itself:
// several keys hold secrets.
template <class Value>
void Store(Settings& settings, const SettingSlot<Value>& slot, std::optional<Value> value,
           std::string_view typeText, const std::string& origin) {
  // An empty value means that the conversion for this type refused the input. Both checks precede
  // the write, so a refused value leaves the setting as it was.
  if (!value) throw SettingsError(origin + " " + std::string(typeText));
  if (slot.rule) {
    if (auto requirement = slot.rule(*value)) throw SettingsError(origin + " " + std::string(*requirement));
  }
  slot.access(settings) = std::move(*value);
}

// --- The settings file ----------------------------------------------------

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string ReadFile(const fs::path& file) {
  std::error_code error;
  // On some systems a directory opens as a stream and fails only on reading, so it is refused
  // first. An error from this test is ignored; the open below then reports the reason.
  if (fs::is_directory(file, error)) throw SettingsError("cannot read settings file " + file.string() + ": it is a directory");
  errno = 0;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    const int reason = errno;
    throw SettingsError("cannot read settings file " + file.string() + (reason ? ": " + std::string(std::strerror(reason)) : ""));
  }
  std::ostringstream text;
  text << stream.rdbuf();
  if (stream.bad()) throw SettingsError("cannot read settings file " + file.string());
  return std::move(text).str();
}

// The parser's own message quotes the input around the fault, which may be a
// secret; only its reason is kept, and the position is computed here.
std::string MalformedJsonMessage(const fs::path& file, const std::string& text, const json::parse_error& error) {
  // byte counts from 1 and may lie past the end, hence the shift and the clamp. For the text "{\n
  // x" and byte 4, offset is 3: one newline precedes it, so line is 2, lineStart is 2 and column
  // is 2.
  const std::size_t offset = std::min(error.byte == 0 ? 0 : error.byte - 1, text.size());
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
  const std::size_t lineStart = offset == 0 ? 0 : text.rfind('\n', offset - 1) + 1;  // npos + 1 == 0
  const std::size_t column = offset - lineStart + 1;

  std::string_view what = error.what();
  std::string_view reason;
  // Relies on the parser's wording, a position ending in "column N: " and then the reason. If that
  // is not found, reason stays empty and only the position is reported.
  if (const auto positionEnd = what.find(": ", what.find("column")); positionEnd != std::string_view::npos) {
    reason = what.substr(positionEnd + 2);
    reason = reason.substr(0, reason.find("; last read"));
  }
  std::string message = "malformed JSON in settings file " + file.string() + " at line " + std::to_string(line) +
                        ", column " + std::to_string(column);
  if (!reason.empty()) message += ": " + std::string(reason);
  return message;
}

bool IsSection(std::string_view path) {
  const auto keys = SettingKeys();
  return std::any_of(keys.begin(), keys.end(), [&](const SettingKey& key) {
    // "weather" is a section of "weather.tokens.hour24" but "weat" is not, because a dot must
    // follow. The size test comes first to keep that index in range.
    return key.path.size() > path.size() && key.path.starts_with(path) && key.path[path.size()] == '.';
  });
}

void ReadSection(const json& section, const std::string& prefix, const fs::path& file, Settings& settings) {
  for (const auto& [name, value] : section.items()) {
    const std::string path = prefix.empty() ? name : prefix + "." + name;
    const std::string origin = "setting " + Quoted(path) + " in " + file.string();
    // A dotted name would otherwise reach a nested key from the wrong level.
    const bool plainName = !name.empty() && name.find('.') == std::string::npos;
    if (const SettingKey* key = plainName ? FindSettingKey(path) : nullptr) {
      std::visit(
          [&](const auto& slot) {
            using Value = typename std::decay_t<decltype(slot)>::ValueType;
            Store(settings, slot, FromJson<Value>(value), JsonTypeText<Value>(), origin);
          },
          key->field);
    } else if (plainName && IsSection(path)) {
      if (!value.is_object()) throw SettingsError(origin + " must be an object");
      ReadSection(value, path, file, settings);
    } else {
      throw SettingsError("unknown setting " + Quoted(path) + " in " + file.string());
    }
  }
}

void ReadSettingsFile(const fs::path& file, Settings& settings) {
  const std::string text = ReadFile(file);
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& error) {
    throw SettingsError(MalformedJsonMessage(file, text, error));
  }
  if (!document.is_object()) throw SettingsError("settings file " + file.string() + " must hold a JSON object");
  ReadSection(document, "", file, settings);
}

void ApplyEnvironment(const EnvironmentLookup& env, Settings& settings) {
  // Walks the table and not the environment, so an unknown variable goes unnoticed, while an
  // unknown name in the file is an error. A variable set to empty text still counts as set: it is
  // stored for a string but refused for a bool or a number.
  for (const SettingKey& key : SettingKeys()) {
    const std::string name = SettingEnvironmentName(key.path);
    const std::optional<std::string> text = env(name);
    if (!text) continue;
    std::visit(
        [&](const auto& slot) {
          using Value = typename std::decay_t<decltype(slot)>::ValueType;
          Store(settings, slot, FromEnvironment<Value>(*text), EnvironmentTypeText<Value>(),
                "environment variable " + name);
        },
        key.field);
  }
}

std::optional<std::string> NonEmpty(const EnvironmentLookup& env, const std::string& name) {
  std::optional<std::string> value = env(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

bool Exists(const fs::path& file) {
  std::error_code error;
  const bool exists = fs::exists(file, error);
  // A missing file is a plain false; only a failure to find out, such as a directory that may not
  // be searched, throws.
  if (error) throw SettingsError("cannot read settings file " + file.string() + ": " + error.message());
  return exists;
}

}  // namespace

const Settings& Settings::Current() { return CurrentStorage(); }

void Settings::SetCurrent(Settings settings) { CurrentStorage() = std::move(settings); }

std::optional<std::string> ReadProcessEnvironment(const std::string& name) {
  // Unset and empty are kept apart: nullopt for the first, an empty string for the second.
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::optional<fs::path> LocateSettingsFile(const std::optional<fs::path>& explicitFile, const EnvironmentLookup& env) {
  if (explicitFile) {
    // A file named by the caller must exist, whereas a missing default file just means that there
    // is none to read.
    if (!Exists(*explicitFile)) throw SettingsError("settings file " + explicitFile->string() + " does not exist");
    return explicitFile;
  }
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
  fs::path configHome;
  if (auto xdg = NonEmpty(env, "XDG_CONFIG_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    configHome = *xdg;
  } else if (auto home = NonEmpty(env, "HOME")) {
    configHome = fs::path(*home) / ".config";
  } else {
    return std::nullopt;
  }
  fs::path candidate = configHome / "tarnvale" / "settings.json";
  if (!Exists(candidate)) return std::nullopt;
  return candidate;
}

Settings LoadSettings(const std::optional<fs::path>& explicitFile, const EnvironmentLookup& env) {
  // The functions below call env unchecked, so an unset one is replaced by a lookup that finds
  // nothing.
  const EnvironmentLookup lookup = env ? env : EnvironmentLookup([](const std::string&) { return std::nullopt; });
  Settings settings;
  if (auto file = LocateSettingsFile(explicitFile, lookup)) ReadSettingsFile(*file, settings);
  ApplyEnvironment(lookup, settings);
  return settings;
}

}  // namespace platform
