#pragma once
// The material of the graphics on a node: named float and colour properties
// that the drawing reads (effects set them; a showcase remembers and restores
// colours). The draw list applies two kinds of them to every graphic of the
// node:
//   - "_Color" tints whatever the graphics draw;
//   - the sheen: a band of light that sweeps across each picture, over its
//     texture coordinates, while "_Width" and "_LoopUseTime" are above 0
//     (material_drawing.h says how the four floats shape it).
// A material without a name is known by its node's name.

#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/math.h"

namespace platform {

namespace material_property {
// Tint of the node's graphics.
inline constexpr std::string_view kColor = "_Color";
// Width of the sheen band, in picture widths.
inline constexpr std::string_view kSheenWidth = "_Width";
// Seconds without a band between two sweeps.
inline constexpr std::string_view kSheenInterval = "_IntervalTimes";
// How far the band's top is shifted right of its bottom, in picture widths
// (0: an upright band).
inline constexpr std::string_view kSheenSlant = "_OffestX";
// Seconds one sweep takes from the picture's left to its right.
inline constexpr std::string_view kSheenSweepTime = "_LoopUseTime";
// Colour of the light; its alpha is the band's strength at its middle.
inline constexpr std::string_view kSheenColor = "_SheenColor";
}  // namespace material_property

class MaterialProperties : public Component {
 public:
  DrawPart DrawRole() const final { return DrawPart::Material; }
  std::string material_name;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Color, std::less<>> colors;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("material_name", &MaterialProperties::material_name),
                               platform::FieldOf("floats", &MaterialProperties::floats),
                               platform::FieldOf("colors", &MaterialProperties::colors));
  }

  // `material_name`, else the node's name.
  std::string Name() const;

  bool HasFloat(std::string_view name) const { return floats.find(name) != floats.end(); }
  // Throws ProgrammingError when the material has no such float.
  float GetFloat(std::string_view name) const;
  // The float, or `fallback` when the material has none of that name.
  float GetFloatOr(std::string_view name, float fallback) const;
  void SetFloat(std::string_view name, float value);

  bool HasColor(std::string_view name) const { return colors.find(name) != colors.end(); }
  // Throws ProgrammingError when the material has no such colour.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
};

}  // namespace platform
