#include "platform/render/draw_context.h"

#include <array>

namespace platform {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void DrawContext::AddQuad(const PictureRef& picture, Vec2 local_min, Vec2 local_max, Vec2 uv_min, Vec2 uv_max,
                          Color color) {
  if (color.a <= 0 || local_max.x <= local_min.x || local_max.y <= local_min.y) return;
  // Corners counter-clockwise from the bottom left; the picture's top is at
  // the rect's top, so v runs against y.
  const std::array<DrawVertex, 4> corners = {{
      {to_world_.Apply(local_min), color, {uv_min.x, uv_max.y}},
      {to_world_.Apply({local_max.x, local_min.y}), color, {uv_max.x, uv_max.y}},
      {to_world_.Apply(local_max), color, {uv_max.x, uv_min.y}},
      {to_world_.Apply({local_min.x, local_max.y}), color, {uv_min.x, uv_min.y}},
  }};
  // Split along the top-left to bottom-right diagonal (corners 3 and 1): SDL's
  // software renderer copies such a pair of triangles as one rectangle.
  static constexpr std::array<int, 6> kQuad = {0, 1, 3, 1, 2, 3};
  list_.AddTriangles(picture, corners, kQuad, clip_, &node_);
}

void DrawContext::AddTriangles(const PictureRef& picture, std::span<const DrawVertex> local_vertices,
                               std::span<const int> indexes, Color tint) {
  if (tint.a <= 0) return;
  scratch_.clear();
  for (const DrawVertex& vertex : local_vertices) {
    scratch_.push_back({to_world_.Apply(vertex.position), Multiply(vertex.color, tint), vertex.uv});
  }
  list_.AddTriangles(picture, scratch_, indexes, clip_, &node_);
}

void DrawContext::AddText(TextBlock block) {
  if (block.color.a <= 0 && (block.style.outline_width <= 0 || block.outline_color.a <= 0)) return;
  block.to_world = to_world_;
  list_.AddText(std::move(block), clip_, &node_);
}

}  // namespace platform
