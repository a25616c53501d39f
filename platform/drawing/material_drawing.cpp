/*
 * Turns a node's material into changes to the draw commands its graphics have just added.
 * ApplyMaterial tints those commands first, then asks SheenBandAt where the moving band of light
 * stands at the given time and, if there is one, has AddSheen lay it over them. AddSheen cuts the
 * source triangles to the band in texture space and appends the pieces as new commands. Nothing is
 * kept between calls, so the material, the time and the list decide the result.
 */
#include "platform/drawing/material_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/ui/material_properties.h"

namespace platform {
namespace {

// A vertex being clipped, with its band coordinate.
struct BandVertex {
  DrawVertex vertex;
  float s = 0;
};

BandVertex Between(const BandVertex& a, const BandVertex& b, float t) {
  const auto mix = [t](float x, float y) { return x + (y - x) * t; };
  BandVertex out;
  out.vertex.position = {mix(a.vertex.position.x, b.vertex.position.x), mix(a.vertex.position.y, b.vertex.position.y)};
  out.vertex.uv = {mix(a.vertex.uv.x, b.vertex.uv.x), mix(a.vertex.uv.y, b.vertex.uv.y)};
  out.vertex.color = {mix(a.vertex.color.r, b.vertex.color.r), mix(a.vertex.color.g, b.vertex.color.g),
                      mix(a.vertex.color.b, b.vertex.color.b), mix(a.vertex.color.a, b.vertex.color.a)};
  out.s = mix(a.s, b.s);
  return out;
}

// Keeps the part of a convex polygon where sign * (s - limit) >= 0.
std::vector<BandVertex> ClipAt(const std::vector<BandVertex>& polygon, float limit, float sign) {
  std::vector<BandVertex> kept;
  // Walks the edges a-b, the last one closing back to the first corner. One cut adds at most one
  // corner to a convex polygon, so a triangle cut at both limits has at most five.
  for (size_t i = 0; i < polygon.size(); ++i) {
    const BandVertex& a = polygon[i];
    const BandVertex& b = polygon[(i + 1) % polygon.size()];
    const float da = sign * (a.s - limit);
    const float db = sign * (b.s - limit);
    if (da >= 0) kept.push_back(a);
    // The ends lie on different sides, so da - db cannot be zero. With da = 0.3 and db = -0.1 the
    // crossing is at t = 0.75.
    if ((da >= 0) != (db >= 0)) kept.push_back(Between(a, b, da / (da - db)));
  }
  return kept;
}

// Texture coordinates that span no area give no direction for the band to
// cross (plain shapes carry none): such triangles get no light.
bool SpansPicture(const std::array<BandVertex, 3>& corners) {
  const Vec2 a = corners[0].vertex.uv;
  const Vec2 b = corners[1].vertex.uv;
  const Vec2 c = corners[2].vertex.uv;
  const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  return std::abs(area) > 1e-9f;
}

}  // namespace

std::optional<SheenBand> SheenBandAt(const MaterialProperties& material, double seconds) {
  const float width = material.GetFloatOr(material_property::kSheenWidth, 0);
  const float sweep = material.GetFloatOr(material_property::kSheenSweepTime, 0);
  // Written as !(x > 0) to refuse NaN as well. Later divisions by the sweep, and by half the width
  // in AddSheen, rely on both being positive.
  if (!(width > 0) || !(sweep > 0)) return std::nullopt;
  const float interval = std::max(0.0f, material.GetFloatOr(material_property::kSheenInterval, 0));
  const double cycle = static_cast<double>(sweep) + interval;
  // With a sweep of 2 s and an interval of 3 s, second 6 has phase 1 and shows a band; second 8
  // has phase 3 and shows none.
  const double phase = std::fmod(std::max(0.0, seconds), cycle);
  if (phase >= sweep) return std::nullopt;

  SheenBand band;
  band.width = width;
  band.slant = material.GetFloatOr(material_property::kSheenSlant, 0);
  band.color = material.HasColor(material_property::kSheenColor) ? material.GetColor(material_property::kSheenColor)
                                                                 : kDefaultSheenColor;
  if (band.color.a <= 0) return std::nullopt;
  // The band starts wholly left of the picture and ends wholly right of it.
  const float lowest = -std::max(band.slant, 0.0f);
  // The range of u - slant * v over the picture: a slant of 0.5 gives -0.5 to 1, a slant of -0.5
  // gives 0 to 1.5.
  const float highest = 1 - std::min(band.slant, 0.0f);
  const float progress = static_cast<float>(phase / sweep);
  // With width 0.2 and no slant the centre runs from -0.1 to 1.1, and is at 0.5 halfway through
  // the sweep.
  band.center = (lowest - width / 2) + (highest - lowest + width) * progress;
  return band;
}

void AddSheen(DrawList& list, size_t first_command, const SheenBand& band) {
  // Taken before anything is added, so the loop does not light its own additions.
  const size_t end = list.Commands().size();
  const float half = band.width / 2;
  std::vector<DrawVertex> lit;
  std::vector<int> indexes;
  for (size_t c = first_command; c < end; ++c) {
    // Copied: adding to the list may move its buffers.
    const DrawCommand command = list.Commands()[c];
    if (command.kind != DrawCommand::Kind::Triangles || command.blend != BlendMode::Alpha) continue;
    const std::vector<DrawVertex> vertices(list.VerticesOf(command).begin(), list.VerticesOf(command).end());
    const std::vector<int> source_indexes(list.IndexesOf(command).begin(), list.IndexesOf(command).end());
    lit.clear();
    indexes.clear();
    for (size_t t = 0; t + 2 < source_indexes.size(); t += 3) {
      std::array<BandVertex, 3> corners;
      for (size_t k = 0; k < 3; ++k) {
        const DrawVertex& vertex = vertices[static_cast<size_t>(source_indexes[t + k])];
        // uv.y runs down the picture; the band's v runs up.
        corners[k] = {vertex, vertex.uv.x - band.slant * (1 - vertex.uv.y)};
      }
      if (!SpansPicture(corners)) continue;
      const std::vector<BandVertex> triangle(corners.begin(), corners.end());
      // The two halves separately, so the fade is linear inside each.
      for (const auto& [from, to] :
           {std::pair{band.center - half, band.center}, std::pair{band.center, band.center + half}}) {
        const std::vector<BandVertex> part = ClipAt(ClipAt(triangle, from, 1), to, -1);
        if (part.size() < 3) continue;
        const int base = static_cast<int>(lit.size());
        for (const BandVertex& each : part) {
          const float strength = std::clamp(1 - std::abs(each.s - band.center) / half, 0.0f, 1.0f);
          Color light = band.color;
          // Halfway to the band's edge strength is 0.5, so light of alpha 0.6 on a vertex of alpha
          // 0.5 becomes 0.15.
          light.a *= strength * each.vertex.color.a;
          lit.push_back({each.vertex.position, light, each.vertex.uv});
        }
        // A convex piece is split as a fan around its first corner: five corners give 0-1-2, 0-2-3
        // and 0-3-4.
        for (size_t k = 1; k + 1 < part.size(); ++k) {
          indexes.insert(indexes.end(), {base, base + static_cast<int>(k), base + static_cast<int>(k) + 1});
        }
      }
    }
    if (!indexes.empty()) {
      list.AddTriangles(command.picture, lit, indexes, command.clip, command.node.Get(), BlendMode::Additive,
                        PictureUse::Silhouette);
    }
  }
}

void ApplyMaterial(const MaterialProperties& material, double seconds, DrawList& list, size_t first_command) {
  if (first_command >= list.Commands().size()) return;
  if (material.HasColor(material_property::kColor)) {
    // Tinting comes before the sheen, so the light added below keeps its own colour.
    list.TintFrom(first_command, material.GetColor(material_property::kColor));
  }
  if (const auto band = SheenBandAt(material, seconds)) AddSheen(list, first_command, *band);
}

}  // namespace platform
