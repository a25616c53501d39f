#include "platform/ui/effect_field_codecs.h"

#include <initializer_list>
#include <string_view>

namespace platform {
namespace {

void RequireObjectWith(const nlohmann::json& value, std::initializer_list<std::string_view> members,
                       std::string_view required, BindContext& context) {
  if (!value.is_object() || !value.contains(required)) {
    context.Fail("expected an object with \"" + std::string(required) + "\"");
  }
  for (const auto& [key, member] : value.items()) {
    bool known = false;
    for (std::string_view each : members) known = known || key == each;
    if (!known) context.Fail("unknown member \"" + key + "\"");
  }
}

template <class V>
void ReadMember(const nlohmann::json& value, const char* name, V& out, BindContext& context) {
  if (!value.contains(name)) return;
  const std::string outer = context.Location();
  context.SetLocation(outer + "." + name);
  FieldCodec<V>::Read(value[name], out, context);
  context.SetLocation(outer);
}

}  // namespace

void FieldCodec<ValueRange>::Read(const nlohmann::json& value, ValueRange& out, BindContext& context) {
  if (value.is_number()) {
    out.min = out.max = value.get<float>();
    return;
  }
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
    context.Fail("expected [min, max] or a number");
  }
  out = {value[0].get<float>(), value[1].get<float>()};
}

void FieldCodec<AnimatorState>::Read(const nlohmann::json& value, AnimatorState& out, BindContext& context) {
  RequireObjectWith(value, {"name", "length", "speed", "loop", "next", "time_parameter"}, "name", context);
  out = AnimatorState{};
  ReadMember(value, "name", out.name, context);
  ReadMember(value, "length", out.length, context);
  ReadMember(value, "speed", out.speed, context);
  ReadMember(value, "loop", out.loop, context);
  ReadMember(value, "next", out.next, context);
  ReadMember(value, "time_parameter", out.time_parameter, context);
}

nlohmann::json FieldCodec<AnimatorState>::Write(const AnimatorState& value, const WriteContext&) {
  return {{"name", value.name}, {"length", value.length}, {"speed", value.speed},
          {"loop", value.loop}, {"next", value.next},     {"time_parameter", value.time_parameter}};
}

void FieldCodec<AnimatorTransition>::Read(const nlohmann::json& value, AnimatorTransition& out, BindContext& context) {
  RequireObjectWith(value, {"from", "to", "condition", "when"}, "to", context);
  out = AnimatorTransition{};
  ReadMember(value, "from", out.from, context);
  ReadMember(value, "to", out.to, context);
  ReadMember(value, "condition", out.condition, context);
  ReadMember(value, "when", out.when, context);
}

nlohmann::json FieldCodec<AnimatorTransition>::Write(const AnimatorTransition& value, const WriteContext&) {
  return {{"from", value.from}, {"to", value.to}, {"condition", value.condition}, {"when", value.when}};
}

}  // namespace platform
