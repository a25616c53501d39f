#pragma once
// What a node's material (MaterialProperties) does to the draw commands of
// its graphics: the "_Color" tint, and the sheen.
//
// The sheen is a soft band of light across each picture, laid over the
// picture's texture coordinates (u to the right, v up, 0 … 1 over the whole
// picture) so it follows the picture whatever its placement. The band is the
// set of points with |u - slant * v - centre| <= width / 2; its light fades
// linearly from the middle to its edges. One sweep moves the centre from
// just left of the picture to just right of it in "_LoopUseTime" seconds of
// game time; then "_IntervalTimes" seconds pass without a band, and the
// cycle repeats. The light is added on top (additive) only where the picture
// is opaque, in "_SheenColor" (white at 0.6 strength unless set), weakened as
// the picture fades.

#include <cstddef>
#include <optional>

#include "platform/render/draw_list.h"

namespace platform {

class MaterialProperties;

struct SheenBand {
  float center = 0;  // in u - slant * v
  float width = 0;
  float slant = 0;
  Color color;
};

inline constexpr Color kDefaultSheenColor{1, 1, 1, 0.6f};

// The band `seconds` of game time into the cycle; none when the material has
// no sheen or the band is between two sweeps.
std::optional<SheenBand> SheenBandAt(const MaterialProperties& material, double seconds);

// Adds the band over the triangle commands from `first_command` on, one
// additive command per lit command.
void AddSheen(DrawList& list, size_t first_command, const SheenBand& band);

// The tint and the sheen of `material` over the commands from
// `first_command` on, at `seconds` of game time.
void ApplyMaterial(const MaterialProperties& material, double seconds, DrawList& list, size_t first_command);

}  // namespace platform
