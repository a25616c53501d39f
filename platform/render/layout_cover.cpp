#include "platform/render/layout_cover.h"

#include <algorithm>
#include <array>

#include "platform/runtime/rect_transform.h"

namespace platform {
namespace {

// Anchored to the layout's edges, a backdrop lands on them up to rounding.
constexpr float kEdgeSlack = 0.01f;

bool ContainsLayout(const ClipRect& rect) {
  return rect.min.x <= kEdgeSlack && rect.min.y <= kEdgeSlack && rect.max.x >= kReferenceWidth - kEdgeSlack &&
         rect.max.y >= kReferenceHeight - kEdgeSlack;
}

// One upright quad in one opaque colour: four vertices on the four corners of
// their bounds and two triangles split along a diagonal.
bool IsOpaqueRectangle(std::span<const DrawVertex> vertices, std::span<const int> indexes, ClipRect& bounds) {
  if (vertices.size() != 4 || indexes.size() != 6) return false;
  bounds = {vertices[0].position, vertices[0].position};
  for (const DrawVertex& vertex : vertices) {
    if (vertex.color.a < 1) return false;
    bounds.min = {std::min(bounds.min.x, vertex.position.x), std::min(bounds.min.y, vertex.position.y)};
    bounds.max = {std::max(bounds.max.x, vertex.position.x), std::max(bounds.max.y, vertex.position.y)};
  }
  // Corner numbers: bit 0 right, bit 1 top.
  std::array<int, 4> corner{};
  int seen = 0;
  for (size_t i = 0; i < 4; ++i) {
    const Vec2 p = vertices[i].position;
    const bool left = p.x == bounds.min.x;
    const bool bottom = p.y == bounds.min.y;
    if ((!left && p.x != bounds.max.x) || (!bottom && p.y != bounds.max.y)) return false;
    corner[i] = (left ? 0 : 1) | (bottom ? 0 : 2);
    seen |= 1 << corner[i];
  }
  if (seen != 0b1111) return false;
  // The corners both triangles use must be opposite ones.
  int shared_corners = 0;
  int shared = 0;
  for (int a : indexes.first(3)) {
    if (std::ranges::find(indexes.last(3), a) != indexes.last(3).end()) {
      shared_corners ^= corner[static_cast<size_t>(a)];
      ++shared;
    }
  }
  return shared == 2 && shared_corners == 3;
}

bool CoversLayout(const DrawList& list, const DrawCommand& command) {
  if (command.kind != DrawCommand::Kind::Triangles || command.picture || command.blend != BlendMode::Alpha) {
    return false;
  }
  if (command.clip && !ContainsLayout(*command.clip)) return false;
  ClipRect bounds;
  return IsOpaqueRectangle(list.VerticesOf(command), list.IndexesOf(command), bounds) && ContainsLayout(bounds);
}

}  // namespace

bool IsLayoutCover(const DrawList& list, size_t index) {
  return index < list.Commands().size() && CoversLayout(list, list.Commands()[index]);
}

size_t LastLayoutCover(const DrawList& list) {
  for (size_t i = list.Commands().size(); i-- > 1;) {
    if (IsLayoutCover(list, i)) return i;
  }
  return 0;
}

}  // namespace platform
