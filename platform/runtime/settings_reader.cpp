/*
 * Reads settings for a table of keys supplied by the caller, first from a JSON file and then from
 * environment variables. Each value is converted to the SettingValue alternative given by its
 * key's type and handed to the store callback with the key's position in the table; a text
 * returned by the callback is a refusal and ends up in a SettingsError. No value is kept here, so
 * the callback must number settings in the order of keys, and calls made before an error are not
 * undone. For a key set in both places, store is called with the file's value first.
 */
#include "platform/runtime/settings_reader.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Strings = std::vector<std::string>;

// --- Values from the file -------------------------------------------------

template <class Value>
std::optional<Value> FromJson(const json& value) {
  if constexpr (std::is_same_v<Value, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else if constexpr (std::is_same_v<Value, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::is_same_v<Value, double>) {
    // Integers count as numbers, so 5 is read as 5.0, while a quoted "5" is refused.
    if (value.is_number() && std::isfinite(value.get<double>())) return value.get<double>();
  } else {
    static_assert(std::is_same_v<Value, Strings>);
    // An empty array passes all_of and gives an empty list; a mixed array is refused as a whole,
    // not filtered.
    bool strings =
        value.is_array() && std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_string(); });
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
  // Text of only spaces and tabs ends here, because substr would throw for a start of npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

template <class Value>
std::optional<Value> FromEnvironment(const std::string& text) {
  if constexpr (std::is_same_v<Value, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<Value, bool>) {
    // Matching is exact: "TRUE", "yes" and empty text all give nothing, which Store turns into an
    // error.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
  } else if constexpr (std::is_same_v<Value, double>) {
    double number = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars skips no leading space and may stop early, so " 5" and "5x" are both refused; the
    // last test drops "inf" and "nan".
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
  } else {
    static_assert(std::is_same_v<Value, Strings>);
    Strings items;
    if (text.empty()) return items;
    std::string_view rest = text;
    while (true) {
      const auto comma = rest.find(',');
      // When no comma is left, substr(0, npos) takes the whole rest as the last item. "a, b,,c"
      // gives "a", "b", "" and "c".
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

// Calls visit(std::type_identity<Value>{}) with the value type at `type` of SettingValue.
template <class Visit, std::size_t... Types>
void WithType(std::size_t type, Visit&& visit, std::index_sequence<Types...>) {
  ((type == Types ? visit(std::type_identity<std::variant_alternative_t<Types, SettingValue>>{}) : void()), ...);
}

// Turns an index known only at run time into a type: the overload above compares it with the
// position of each alternative and calls visit for the one that matches. For an index beyond the
// last alternative, visit is not called at all.
template <class Visit>
void WithType(std::size_t type, Visit&& visit) {
  WithType(type, visit, std::make_index_sequence<std::variant_size_v<SettingValue>>{});
}

// origin names where the value came from ("setting \"x\" in FILE",
// "environment variable TARNVALE_X"). Messages never carry the value itself:
// several keys hold secrets.
template <class Value>
void Store(const SettingStore& store, std::size_t index, std::optional<Value> value, std::string_view typeText,
           const std::string& origin) {
  if (!value) throw SettingsError(origin + " " + std::string(typeText));
  // in_place_type names the alternative outright, so the variant holds exactly Value and not a
  // type picked by conversion. Store is reached only with a value of the right type.
  if (auto requirement = store(index, SettingValue(std::in_place_type<Value>, std::move(*value)))) {
    throw SettingsError(origin + " " + std::string(*requirement));
  }
}

// --- The settings file ----------------------------------------------------

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Far above any real settings file; a device or a runaway file is refused
// instead of filling memory.
constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;

std::string ReadFile(const fs::path& file) {
  std::error_code error;
  if (fs::is_directory(file, error))
    throw SettingsError("cannot read settings file " + file.string() + ": it is a directory");
  // Cleared so that a failed open cannot report an older error. It is copied right after the
  // failure, since building the message could change it.
  errno = 0;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    const int reason = errno;
    throw SettingsError("cannot read settings file " + file.string() +
                        (reason ? ": " + std::string(std::strerror(reason)) : ""));
  }
  // Asks for one byte beyond the limit, so a file of exactly 1048576 bytes passes and one of
  // 1048577 is recognised as too large without reading further.
  std::string text(kMaxSettingsFileBytes + 1, '\0');
  stream.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer sets the eof and fail bits but not bad, so testing for fail
  // would refuse ordinary files. gcount then gives the real length.
  if (stream.bad()) throw SettingsError("cannot read settings file " + file.string());
  text.resize(static_cast<std::size_t>(stream.gcount()));
  if (text.size() > kMaxSettingsFileBytes) {
    throw SettingsError("settings file " + file.string() + " is larger than " + std::to_string(kMaxSettingsFileBytes) +
                        " bytes");
  }
  return text;
}

// The parser's own message quotes the input around the fault, which may be a
// secret; only its reason is kept, and the position is computed here.
std::string MalformedJsonMessage(const fs::path& file, const std::string& text, const json::parse_error& error) {
  // Turns the parser's 1-based byte into an offset within the text. For "{\n\"a\": ?}" and byte 8,
  // offset is 7; one newline lies before it, so line is 2, lineStart is 2 and column is 6.
  const std::size_t offset = std::min(error.byte == 0 ? 0 : error.byte - 1, text.size());
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
  // The search starts before offset, so a fault at a newline belongs to the line it ends. Offset 0
  // is handled apart because offset - 1 would wrap round and search the whole text.
  const std::size_t lineStart = offset == 0 ? 0 : text.rfind('\n', offset - 1) + 1;  // npos + 1 == 0
  const std::size_t column = offset - lineStart + 1;

  std::string_view what = error.what();
  std::string_view reason;
  if (const auto positionEnd = what.find(": ", what.find("column")); positionEnd != std::string_view::npos) {
    reason = what.substr(positionEnd + 2);
    // Cuts off the quoted input; without that phrase find gives npos and the whole reason is kept.
    reason = reason.substr(0, reason.find("; last read"));
  }
  std::string message = "malformed JSON in settings file " + file.string() + " at line " + std::to_string(line) +
                        ", column " + std::to_string(column);
  if (!reason.empty()) message += ": " + std::string(reason);
  return message;
}

// The key of that dotted path, or nothing.
std::optional<std::size_t> FindKey(std::span<const SettingShape> keys, std::string_view path) {
  // The result is a position and not the key itself, because store identifies a setting by its
  // index. If a path occurred twice, the first would win.
  auto found = std::find_if(keys.begin(), keys.end(), [&](const SettingShape& key) { return key.path == path; });
  if (found == keys.end()) return std::nullopt;
  return static_cast<std::size_t>(found - keys.begin());
}

bool IsSection(std::span<const SettingShape> keys, std::string_view path) {
  return std::any_of(keys.begin(), keys.end(), [&](const SettingShape& key) {
    // The dot must follow the whole of path, so "weather.tok" is no section of
    // "weather.tokens.hour24". The size test protects the index.
    return key.path.size() > path.size() && key.path.starts_with(path) && key.path[path.size()] == '.';
  });
}

void ReadSection(std::span<const SettingShape> keys, const SettingStore& store, const json& section,
                 const std::string& prefix, const fs::path& file) {
  for (const auto& [name, value] : section.items()) {
    const std::string path = prefix.empty() ? name : prefix + "." + name;
    const std::string origin = "setting " + Quoted(path) + " in " + file.string();
    // A dotted name would otherwise reach a nested key from the wrong level.
    const bool plainName = !name.empty() && name.find('.') == std::string::npos;
    // An empty or dotted name skips both lookups and ends in the unknown-setting error. A path
    // that is itself a key is never treated as a section.
    if (const std::optional<std::size_t> index = plainName ? FindKey(keys, path) : std::nullopt) {
      WithType(keys[*index].type, [&]<class Value>(std::type_identity<Value>) {
        Store(store, *index, FromJson<Value>(value), JsonTypeText<Value>(), origin);
      });
    } else if (plainName && IsSection(keys, path)) {
      if (!value.is_object()) throw SettingsError(origin + " must be an object");
      // The path so far becomes the prefix, so "tokens" inside "weather" is looked up as
      // "weather.tokens".
      ReadSection(keys, store, value, path, file);
    } else {
      throw SettingsError("unknown setting " + Quoted(path) + " in " + file.string());
    }
  }
}

void ReadSettingsFile(std::span<const SettingShape> keys, const SettingStore& store, const fs::path& file) {
  const std::string text = ReadFile(file);
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& error) {
    throw SettingsError(MalformedJsonMessage(file, text, error));
  } catch (const json::out_of_range&) {
    // A number beyond a double (1e400); the parser's message would quote it.
    throw SettingsError("malformed JSON in settings file " + file.string() + ": a number is out of range");
  }
  if (!document.is_object()) throw SettingsError("settings file " + file.string() + " must hold a JSON object");
  ReadSection(keys, store, document, "", file);
}

void ApplyEnvironment(std::span<const SettingShape> keys, const SettingStore& store, const EnvironmentLookup& env) {
  // Asks for each key's variable by name, so other variables with the same prefix are not noticed.
  // Empty text is passed on as a value; only an unset variable is skipped.
  for (std::size_t index = 0; index < keys.size(); ++index) {
    const std::string name = SettingEnvironmentName(keys[index].path);
    const std::optional<std::string> text = env(name);
    if (!text) continue;
    WithType(keys[index].type, [&]<class Value>(std::type_identity<Value>) {
      Store(store, index, FromEnvironment<Value>(*text), EnvironmentTypeText<Value>(), "environment variable " + name);
    });
  }
}

std::optional<std::string> NonEmpty(const EnvironmentLookup& env, const std::string& name) {
  std::optional<std::string> value = env(name);
  // Used for the directory variables, where an empty value counts as unset, unlike in
  // ApplyEnvironment.
  if (value && value->empty()) return std::nullopt;
  return value;
}

bool Exists(const fs::path& file) {
  std::error_code error;
  const bool exists = fs::exists(file, error);
  // Not finding the file is no error and returns false; this throws when the file's status cannot
  // be determined.
  if (error) throw SettingsError("cannot read settings file " + file.string() + ": " + error.message());
  return exists;
}

}  // namespace

std::optional<fs::path> LocateSettingsFile(const std::optional<fs::path>& explicitFile, const EnvironmentLookup& env) {
  if (explicitFile) {
    if (!Exists(*explicitFile)) throw SettingsError("settings file " + explicitFile->string() + " does not exist");
    return explicitFile;
  }
  // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
  fs::path configHome;
  // If this is unset, empty or relative, HOME is tried; with HOME as /home/u, configHome becomes
  // /home/u/.config.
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

std::string SettingEnvironmentName(std::string_view path) {
  std::string name = "TARNVALE_";
  // "weather.tokens.hour24" adds WEATHER_TOKENS_HOUR24 to the prefix. Only a to z are raised,
  // whatever the locale. Paths that differ only in case, or in a dot against an underscore, share
  // one name, so a table must not hold both.
  for (char c : path) name += c == '.' ? '_' : (c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  return name;
}

void ReadSettings(std::span<const SettingShape> keys, const SettingStore& store,
                  const std::optional<fs::path>& explicitFile, const EnvironmentLookup& env) {
  // An unset env becomes a lookup that finds nothing, as the calls below use it unchecked. The
  // default file is then not found either, so only an explicit file is read.
  const EnvironmentLookup lookup = env ? env : EnvironmentLookup([](const std::string&) { return std::nullopt; });
  if (auto file = LocateSettingsFile(explicitFile, lookup)) ReadSettingsFile(keys, store, *file);
  ApplyEnvironment(keys, store, lookup);
}

}  // namespace platform
