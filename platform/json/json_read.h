#pragma once
// Reading records whose fields carry the names of their JSON members.
//
// A record is read from a zero-initialised value member by member, through
// its field list (platform/runtime/field_list.h) or, for a record that needs
// more than that, its own ReadJson:
//
//   void ReadJson(const nlohmann::json& json, Slot& out) {
//     ReadMember(json, "Id", out.Id);
//     ...
//   }
//
// Members may come in any order, members the record does not have are
// ignored, and a missing member leaves its field untouched (at its zero
// value). A member of the wrong type throws ProgrammingError naming it.
//
// Conversions done by ReadJsonValue:
//   bool               <- true / false
//   integer types      <- an integer within the type's range
//   float, double      <- any number (a float field takes the nearest float)
//   std::string        <- a string; null reads as ""
//   std::vector<T>     <- an array of T; null reads as an empty list
//   std::optional<T>   <- null reads as no value, anything else as T
//   any other type     <- an object: member by member through the type's field
//                         list (platform/runtime/field_list.h) when it has one,
//                         else through ReadJson(const nlohmann::json&, T&)
//                         found by argument-dependent lookup

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/failure.h"
#include "platform/runtime/field_list.h"

namespace platform {

// The member `name` of `object`, or nullptr when it has none. `object` must
// be a JSON object.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name);

// `value` itself; throws ProgrammingError naming `what` unless it is an object.
const nlohmann::json& RequireObject(const nlohmann::json& value, std::string_view what);

[[noreturn]] void ThrowJsonTypeError(std::string_view what, std::string_view expected, const nlohmann::json& found);

void ReadJsonValue(const nlohmann::json& value, std::string_view what, bool& out);
void ReadJsonValue(const nlohmann::json& value, std::string_view what, float& out);
void ReadJsonValue(const nlohmann::json& value, std::string_view what, double& out);
void ReadJsonValue(const nlohmann::json& value, std::string_view what, std::string& out);

namespace json_read_detail {

// The integer held by `value` as the wider of int64/uint64; throws unless it is an integer.
std::int64_t SignedInteger(const nlohmann::json& value, std::string_view what, bool& isLargeUnsigned,
                           std::uint64_t& largeUnsigned);
[[noreturn]] void ThrowOutOfRange(std::string_view what, const nlohmann::json& value, int bits, bool isSigned);
std::string ElementName(std::string_view what, std::size_t index);
[[noreturn]] void RethrowInside(const ProgrammingError& error, std::string_view what);

template <class T>
struct IsVector : std::false_type {};
template <class T, class Allocator>
struct IsVector<std::vector<T, Allocator>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
concept IsRecord = std::is_class_v<T> && !IsVector<T>::value && !IsOptional<T>::value && !std::same_as<T, std::string>;

}  // namespace json_read_detail

// All overloads are declared before any is defined, so that a vector of
// optionals of records finds each one.
template <std::integral Integer>
  requires(!std::same_as<Integer, bool>)
void ReadJsonValue(const nlohmann::json& value, std::string_view what, Integer& out);

template <class T>
  requires(json_read_detail::IsVector<T>::value)
void ReadJsonValue(const nlohmann::json& value, std::string_view what, T& out);

template <class T>
  requires(json_read_detail::IsOptional<T>::value)
void ReadJsonValue(const nlohmann::json& value, std::string_view what, T& out);

template <class Record>
  requires(json_read_detail::IsRecord<Record>)
void ReadJsonValue(const nlohmann::json& value, std::string_view what, Record& out);

template <class T>
void ReadMember(const nlohmann::json& object, std::string_view name, T& field);

// Reads every field of `out`'s field list that `object` has as a member.
template <class Record>
  requires HasFieldList<Record>
void ReadFields(const nlohmann::json& object, Record& out) {
  ForEachField(out, [&](std::string_view name, auto& field) { ReadMember(object, name, field); });
}

template <std::integral Integer>
  requires(!std::same_as<Integer, bool>)
void ReadJsonValue(const nlohmann::json& value, std::string_view what, Integer& out) {
  bool isLargeUnsigned = false;
  std::uint64_t largeUnsigned = 0;
  const std::int64_t number = json_read_detail::SignedInteger(value, what, isLargeUnsigned, largeUnsigned);
  const bool fits = isLargeUnsigned ? std::in_range<Integer>(largeUnsigned) : std::in_range<Integer>(number);
  if (!fits) {
    json_read_detail::ThrowOutOfRange(what, value, static_cast<int>(sizeof(Integer) * 8), std::is_signed_v<Integer>);
  }
  out = isLargeUnsigned ? static_cast<Integer>(largeUnsigned) : static_cast<Integer>(number);
}

template <class T>
  requires(json_read_detail::IsVector<T>::value)
void ReadJsonValue(const nlohmann::json& value, std::string_view what, T& out) {
  T elements;
  if (!value.is_null()) {
    if (!value.is_array()) ThrowJsonTypeError(what, "an array", value);
    elements.resize(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      ReadJsonValue(value[i], json_read_detail::ElementName(what, i), elements[i]);
    }
  }
  out = std::move(elements);
}

template <class T>
  requires(json_read_detail::IsOptional<T>::value)
void ReadJsonValue(const nlohmann::json& value, std::string_view what, T& out) {
  if (value.is_null()) {
    out.reset();
    return;
  }
  typename T::value_type read{};
  ReadJsonValue(value, what, read);
  out = std::move(read);
}

// A record read through its field list, or through its own ReadJson found by
// argument-dependent lookup.
template <class Record>
  requires(json_read_detail::IsRecord<Record>)
void ReadJsonValue(const nlohmann::json& value, std::string_view what, Record& out) {
  RequireObject(value, what);
  try {
    if constexpr (HasFieldList<Record>) {
      ReadFields(value, out);
    } else {
      ReadJson(value, out);
    }
  } catch (const ProgrammingError& error) {
    json_read_detail::RethrowInside(error, what);
  }
}

// Reads member `name` of `object` into `field` when the member is present.
template <class T>
void ReadMember(const nlohmann::json& object, std::string_view name, T& field) {
  if (const nlohmann::json* member = FindMember(object, name)) ReadJsonValue(*member, name, field);
}

}  // namespace platform
