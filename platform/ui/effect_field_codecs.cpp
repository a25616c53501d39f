/*
 * Converts effect values between JSON and their C++ records. The animator records go through
 * shared helpers driven by each record's field list, so reading, the check for unknown members and
 * writing all follow the same names.
 */
#include "platform/ui/effect_field_codecs.h"

#include <string>
#include <string_view>

#include "platform/runtime/field_list.h"

namespace platform {
namespace {

// A missing member leaves `out` as it was. The location is extended while the member is read, so
// that a failure names it, and then put back for the next one.
template <class V>
void ReadMember(const nlohmann::json& value, std::string_view name, V& out, BindContext& context) {
  const std::string key(name);
  if (!value.contains(key)) return;
  const std::string outer = context.Location();
  context.SetLocation(outer + "." + key);
  FieldCodec<V>::Read(value[key], out, context);
  context.SetLocation(outer);
}

// An object with member `required` and no member outside the record's field
// list, read from a default record.
template <class Record>
void ReadRecord(const nlohmann::json& value, std::string_view required, Record& out, BindContext& context) {
  if (!value.is_object() || !value.contains(std::string(required))) {
    context.Fail("expected an object with \"" + std::string(required) + "\"");
  }
  for (const auto& [key, member] : value.items()) {
    bool known = false;
    // The field list is walked here for its names alone; a misspelt key is thus reported instead
    // of being silently dropped.
    ForEachField(out, [&](std::string_view name, const auto&) { known = known || key == name; });
    if (!known) context.Fail("unknown member \"" + key + "\"");
  }
  // Starting from a fresh record gives absent members their defaults, not values left over from an
  // earlier read.
  out = Record{};
  ForEachField(out, [&](std::string_view name, auto& field) { ReadMember(value, name, field, context); });
}

// Writes each listed field, even one that still has its default.
template <class Record>
nlohmann::json WriteRecord(const Record& record) {
  nlohmann::json json = nlohmann::json::object();
  ForEachField(record, [&](std::string_view name, const auto& field) { json[std::string(name)] = field; });
  return json;
}

}  // namespace

void FieldCodec<ValueRange>::Read(const nlohmann::json& value, ValueRange& out, BindContext& context) {
  if (value.is_number()) {
    // A single number is a range without spread: 2 gives min 2 and max 2.
    out.min = out.max = value.get<float>();
    return;
  }
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    context.Fail("expected [min, max] or a number");
  }
  out = {value[0].get<float>(), value[1].get<float>()};
}

void FieldCodec<AnimatorState>::Read(const nlohmann::json& value, AnimatorState& out, BindContext& context) {
  ReadRecord(value, "name", out, context);
}

nlohmann::json FieldCodec<AnimatorState>::Write(const AnimatorState& value, const WriteContext&) {
  return WriteRecord(value);
}

void FieldCodec<AnimatorTransition>::Read(const nlohmann::json& value, AnimatorTransition& out, BindContext& context) {
  ReadRecord(value, "to", out, context);
}

nlohmann::json FieldCodec<AnimatorTransition>::Write(const AnimatorTransition& value, const WriteContext&) {
  return WriteRecord(value);
}

}  // namespace platform
