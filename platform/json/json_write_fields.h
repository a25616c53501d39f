#pragma once
// Writing records through their field lists (platform/runtime/field_list.h):
// one member per field, in list order, so a file or request body keeps the
// order its record declares.
//
// Forms written by WriteJsonValue:
//   bool -> true / false; integer types -> integer; float -> Float;
//   double -> Double; std::string -> string; DateTime -> its ISO 8601 text;
//   std::optional<T> -> null or T; std::vector<T> -> array of T;
//   a record with a field list -> object.

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json_writer.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/field_list.h"

namespace platform {

inline void WriteJsonValue(JsonWriter& json, bool value) { json.Bool(value); }
inline void WriteJsonValue(JsonWriter& json, float value) { json.Float(value); }
inline void WriteJsonValue(JsonWriter& json, double value) { json.Double(value); }
inline void WriteJsonValue(JsonWriter& json, const std::string& value) { json.String(value); }
inline void WriteJsonValue(JsonWriter& json, const DateTime& value) { json.String(value.ToIso8601()); }

template <std::integral Integer>
  requires(!std::same_as<Integer, bool>)
void WriteJsonValue(JsonWriter& json, Integer value) { json.Int(static_cast<std::int64_t>(value)); }

template <class T>
void WriteJsonValue(JsonWriter& json, const std::optional<T>& value);
template <class T>
void WriteJsonValue(JsonWriter& json, const std::vector<T>& values);
template <class Record>
  requires HasFieldList<Record>
void WriteJsonValue(JsonWriter& json, const Record& record);

// The members of `record` without the enclosing braces, for a caller that
// adds members of its own.
template <class Record>
  requires HasFieldList<Record>
void WriteFields(JsonWriter& json, const Record& record) {
  ForEachField(record, [&](std::string_view name, const auto& field) {
    json.Key(name);
    WriteJsonValue(json, field);
  });
}

template <class T>
void WriteJsonValue(JsonWriter& json, const std::optional<T>& value) {
  if (value) {
    WriteJsonValue(json, *value);
  } else {
    json.Null();
  }
}

template <class T>
void WriteJsonValue(JsonWriter& json, const std::vector<T>& values) {
  json.BeginArray();
  for (const T& value : values) WriteJsonValue(json, value);
  json.EndArray();
}

template <class Record>
  requires HasFieldList<Record>
void WriteJsonValue(JsonWriter& json, const Record& record) {
  json.BeginObject();
  WriteFields(json, record);
  json.EndObject();
}

}  // namespace platform
