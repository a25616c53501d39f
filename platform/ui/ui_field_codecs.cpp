/*
 * Reads windows, borders and vertices from JSON, checking the form before taking values. The
 * indexing after each check relies on Fail not returning, since it counts on four numbers or a
 * present "position".
 */
#include "platform/ui/ui_field_codecs.h"

namespace platform {

void FieldCodec<TextureWindow>::Read(const nlohmann::json& value, TextureWindow& out, BindContext& context) {
  if (!value.is_array() || value.size() != 4) context.Fail("expected [x, y, width, height]");
  for (const auto& number : value) {
    if (!number.is_number()) context.Fail("expected [x, y, width, height]");
  }
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

void FieldCodec<SliceBorder>::Read(const nlohmann::json& value, SliceBorder& out, BindContext& context) {
  if (!value.is_array() || value.size() != 4) context.Fail("expected [left, bottom, right, top]");
  for (const auto& number : value) {
    // The type is tested first, as get<float> on a non-number would throw its own error. Zero
    // passes; [0, 0, 4, -1] fails at its last number.
    if (!number.is_number() || number.get<float>() < 0)
      context.Fail("expected [left, bottom, right, top], none negative");
  }
  out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>()};
}

void FieldCodec<ShapeVertex>::Read(const nlohmann::json& value, ShapeVertex& out, BindContext& context) {
  if (!value.is_object() || !value.contains("position"))
    context.Fail("expected { \"position\": [x, y], \"color\": … }");
  for (const auto& [key, member] : value.items()) {
    // A misspelt member such as "colour" fails instead of being ignored.
    if (key != "position" && key != "color") context.Fail("unknown vertex member \"" + key + "\"");
  }
  FieldCodec<Vec2>::Read(value["position"], out.position, context);
  // Without a "color" member the vertex gets the default colour, not whatever out held before.
  out.color = Color{};
  if (value.contains("color")) FieldCodec<Color>::Read(value["color"], out.color, context);
}

}  // namespace platform
