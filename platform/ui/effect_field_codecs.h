#pragma once
// Template field forms of the effect value types: a value range as
// [min, max] or one number, animator states and transitions as objects with
// their member names, and name → value tables as JSON objects.

#include <functional>
#include <map>
#include <string>

#include "platform/res/field_codec.h"
#include "platform/ui/animator.h"
#include "platform/ui/particle_effect.h"

namespace platform {

template <>
struct FieldCodec<ValueRange> {
  static void Read(const nlohmann::json& value, ValueRange& out, BindContext& context);
  static nlohmann::json Write(const ValueRange& value, const WriteContext&) { return {value.min, value.max}; }
};

template <>
struct FieldCodec<AnimatorState> {
  static void Read(const nlohmann::json& value, AnimatorState& out, BindContext& context);
  static nlohmann::json Write(const AnimatorState& value, const WriteContext&);
};

template <>
struct FieldCodec<AnimatorTransition> {
  static void Read(const nlohmann::json& value, AnimatorTransition& out, BindContext& context);
  static nlohmann::json Write(const AnimatorTransition& value, const WriteContext&);
};

template <class V>
struct FieldCodec<std::map<std::string, V, std::less<>>> {
  static void Read(const nlohmann::json& value, std::map<std::string, V, std::less<>>& out, BindContext& context) {
    if (!value.is_object()) context.Fail("expected { name: value, … }");
    out.clear();
    for (const auto& [name, member] : value.items()) {
      const std::string outer = context.Location();
      context.SetLocation(outer + "." + name);
      FieldCodec<V>::Read(member, out[name], context);
      context.SetLocation(outer);
    }
  }
  static nlohmann::json Write(const std::map<std::string, V, std::less<>>& value, const WriteContext& context) {
    nlohmann::json table = nlohmann::json::object();
    for (const auto& [name, member] : value) table[name] = FieldCodec<V>::Write(member, context);
    return table;
  }
};

}  // namespace platform
