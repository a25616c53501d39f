/*
 * Specializes FieldCodec for the widget value types, so that template fields of these types have a
 * Read and a Write. The enumerations share one codec driven by a name table each; the other types
 * have their own, with the longer Read bodies in the .cpp file. Each Write produces the form that
 * its Read accepts, apart from an enumeration value missing from its table.
 */
#pragma once
// Template field forms of the widget value types: enumerations by name
// ("MiddleCenter", "Bold"), a texture window as [x, y, width, height], a
// slice border as [left, bottom, right, top], a shape vertex as
// { "position": [x, y], "color": "#rrggbbaa" }.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/render/text_style.h"
#include "platform/res/field_codec.h"
#include "platform/ui/image.h"
#include "platform/ui/shape.h"

namespace platform {

// Reads and writes an enumeration by the names in `kNames`.
template <class E, const auto& kNames>
struct NamedEnumFieldCodec {
  // Compares names exactly, so "bold" does not match "Bold". A value that is not a string falls
  // through to the same failure as an unknown name, and out is left untouched.
  static void Read(const nlohmann::json& value, E& out, BindContext& context) {
    if (value.is_string()) {
      const std::string text = value.get<std::string>();
      for (const auto& [member, name] : kNames) {
        if (name == text) {
          out = member;
          return;
        }
      }
    }
    std::string expected;
    // Joins the table into the message; for FillOrigin it reads "expected one of LeftOrBottom,
    // RightOrTop".
    for (const auto& [member, name] : kNames) expected += (expected.empty() ? "" : ", ") + std::string(name);
    context.Fail("expected one of " + expected);
  }
  static nlohmann::json Write(const E& value, const WriteContext&) {
    for (const auto& [member, name] : kNames) {
      if (member == value) return std::string(name);
    }
    // A value outside the table is written as null, which Read refuses because it is not a string.
    return nullptr;
  }
};

// Both directions use this table, so a new enumerator needs an entry here, and a renamed string no
// longer matches templates that hold the old one. The array size must equal the number of entries:
// a larger one would leave pairs with an empty name.
inline constexpr std::array<std::pair<TextAnchor, std::string_view>, 9> kTextAnchorNames = {{
    {TextAnchor::UpperLeft, "UpperLeft"},
    {TextAnchor::UpperCenter, "UpperCenter"},
    {TextAnchor::UpperRight, "UpperRight"},
    {TextAnchor::MiddleLeft, "MiddleLeft"},
    {TextAnchor::MiddleCenter, "MiddleCenter"},
    {TextAnchor::MiddleRight, "MiddleRight"},
    {TextAnchor::LowerLeft, "LowerLeft"},
    {TextAnchor::LowerCenter, "LowerCenter"},
    {TextAnchor::LowerRight, "LowerRight"},
}};

inline constexpr std::array<std::pair<FontStyle, std::string_view>, 4> kFontStyleNames = {{
    {FontStyle::Normal, "Normal"},
    {FontStyle::Bold, "Bold"},
    {FontStyle::Italic, "Italic"},
    {FontStyle::BoldAndItalic, "BoldAndItalic"},
}};

inline constexpr std::array<std::pair<FillMethod, std::string_view>, 3> kFillMethodNames = {{
    {FillMethod::None, "None"},
    {FillMethod::Horizontal, "Horizontal"},
    {FillMethod::Vertical, "Vertical"},
}};

inline constexpr std::array<std::pair<FillOrigin, std::string_view>, 2> kFillOriginNames = {{
    {FillOrigin::LeftOrBottom, "LeftOrBottom"},
    {FillOrigin::RightOrTop, "RightOrTop"},
}};

// Inherits the static Read and Write. A specialization must be declared before its first use, so
// code that binds such fields has to include this header.
template <>
struct FieldCodec<TextAnchor> : NamedEnumFieldCodec<TextAnchor, kTextAnchorNames> {};
template <>
struct FieldCodec<FontStyle> : NamedEnumFieldCodec<FontStyle, kFontStyleNames> {};
template <>
struct FieldCodec<FillMethod> : NamedEnumFieldCodec<FillMethod, kFillMethodNames> {};
template <>
struct FieldCodec<FillOrigin> : NamedEnumFieldCodec<FillOrigin, kFillOriginNames> {};

template <>
struct FieldCodec<TextureWindow> {
  static void Read(const nlohmann::json& value, TextureWindow& out, BindContext& context);
  static nlohmann::json Write(const TextureWindow& value, const WriteContext&) {
    // A braced list of plain numbers becomes a JSON array, in the order Read indexes it.
    return {value.x, value.y, value.width, value.height};
  }
};

template <>
struct FieldCodec<SliceBorder> {
  static void Read(const nlohmann::json& value, SliceBorder& out, BindContext& context);
  static nlohmann::json Write(const SliceBorder& value, const WriteContext&) {
    return {value.left, value.bottom, value.right, value.top};
  }
};

template <>
struct FieldCodec<ShapeVertex> {
  static void Read(const nlohmann::json& value, ShapeVertex& out, BindContext& context);
  static nlohmann::json Write(const ShapeVertex& value, const WriteContext& context) {
    // A braced list of pairs that start with a string becomes a JSON object. The colour is written
    // even when it is the default, though Read can do without it.
    return {{"position", FieldCodec<Vec2>::Write(value.position, context)},
            {"color", FieldCodec<Color>::Write(value.color, context)}};
  }
};

}  // namespace platform
