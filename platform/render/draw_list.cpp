/*
 * Stores triangles and texts as commands over shared buffers: AddTriangles and AddText append
 * their data, then a command holding its offset. DropBefore relies on these offsets to cut
 * commands from the front, and TintFrom follows them to recolour data already added. The clip
 * helpers intersect boxes and find the upright box around a transformed rectangle.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"

namespace platform {

// Boxes that don't meet give a max below the min: x ranges 0 to 10 and 20 to 30 yield min 20 and
// max 10.
ClipRect ClipRect::Intersect(const ClipRect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

// All four corners count, since a rotation can make any of them the outermost. A 2 by 1 rectangle
// at the origin, turned 90 degrees counter-clockwise, gives min (-1, 0) and max (0, 2).
ClipRect TransformedBounds(const Affine& to_world, Vec2 local_min, Vec2 local_size) {
  const Vec2 corners[4] = {to_world.Apply(local_min), to_world.Apply(local_min + Vec2{local_size.x, 0}),
                           to_world.Apply(local_min + local_size), to_world.Apply(local_min + Vec2{0, local_size.y})};
  ClipRect bounds{corners[0], corners[0]};
  for (const Vec2& corner : corners) {
    bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
    bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
  }
  return bounds;
}

void DrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indexes_.clear();
  texts_.clear();
}

void DrawList::AddTriangles(const PictureRef& picture, std::span<const DrawVertex> vertices,
                            std::span<const int> indexes, const std::optional<ClipRect>& clip, const Node* node,
                            BlendMode blend, PictureUse picture_use) {
  // All checks come before the first change, so a throw for bad indexes leaves the list as it was.
  if (indexes.size() % 3 != 0) throw ProgrammingError("triangle indexes must come in threes");
  for (int index : indexes) {
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
      throw ProgrammingError("triangle index " + std::to_string(index) + " out of range (" +
                             std::to_string(vertices.size()) + " vertices)");
    }
  }
  if (indexes.empty()) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::Triangles;
  command.clip = clip;
  command.node = const_cast<Node*>(node);
  command.picture = picture;
  command.first_vertex = static_cast<uint32_t>(vertices_.size());
  command.vertex_count = static_cast<uint32_t>(vertices.size());
  command.first_index = static_cast<uint32_t>(indexes_.size());
  command.index_count = static_cast<uint32_t>(indexes.size());
  command.blend = blend;
  command.picture_use = picture_use;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  // Indexes are stored as given, counted from the command's own first vertex, so DropBefore can
  // move the vertices without rewriting them.
  indexes_.insert(indexes_.end(), indexes.begin(), indexes.end());
  commands_.push_back(std::move(command));
}

void DrawList::AddText(TextBlock text, const std::optional<ClipRect>& clip, const Node* node) {
  if (text.text.empty()) return;
  DrawCommand command;
  command.kind = DrawCommand::Kind::Text;
  command.clip = clip;
  command.node = const_cast<Node*>(node);
  command.text_index = static_cast<uint32_t>(texts_.size());
  texts_.push_back(std::move(text));
  commands_.push_back(std::move(command));
}

void DrawList::DropBefore(size_t first_kept) {
  first_kept = std::min(first_kept, commands_.size());
  if (first_kept == 0) return;
  // Commands add their vertices, indexes and texts in order: those of the
  // dropped commands come first in each buffer.
  uint32_t vertices = static_cast<uint32_t>(vertices_.size());
  uint32_t indexes = static_cast<uint32_t>(indexes_.size());
  uint32_t texts = static_cast<uint32_t>(texts_.size());
  // The smallest offset among the kept commands is the amount to cut. If the first kept triangles
  // start at vertex 4 and index 6, then 4 vertices and 6 indexes go. A buffer that no kept command
  // uses keeps its full size as the cut and is emptied.
  for (size_t i = first_kept; i < commands_.size(); ++i) {
    const DrawCommand& command = commands_[i];
    if (command.kind == DrawCommand::Kind::Text) {
      texts = std::min(texts, command.text_index);
    } else {
      vertices = std::min(vertices, command.first_vertex);
      indexes = std::min(indexes, command.first_index);
    }
  }
  commands_.erase(commands_.begin(), commands_.begin() + static_cast<std::ptrdiff_t>(first_kept));
  vertices_.erase(vertices_.begin(), vertices_.begin() + vertices);
  indexes_.erase(indexes_.begin(), indexes_.begin() + indexes);
  texts_.erase(texts_.begin(), texts_.begin() + texts);
  // The kept data moved to the front, so each offset drops by the amount cut: first_vertex 4
  // becomes 0.
  for (DrawCommand& command : commands_) {
    if (command.kind == DrawCommand::Kind::Text) {
      command.text_index -= texts;
    } else {
      command.first_vertex -= vertices;
      command.first_index -= indexes;
    }
  }
}

// Multiplies the stored colours in place, so tints add up: alpha 1 tinted twice by 0.5 ends at
// 0.25. A start at or past the end changes nothing.
void DrawList::TintFrom(size_t first_command, Color tint) {
  const auto multiply = [&tint](Color& color) {
    color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  };
  for (size_t i = first_command; i < commands_.size(); ++i) {
    const DrawCommand& command = commands_[i];
    if (command.kind == DrawCommand::Kind::Text) {
      TextBlock& text = texts_.at(command.text_index);
      multiply(text.color);
      multiply(text.outline_color);
      continue;
    }
    // AddTriangles gives each command its own vertex range, so no vertex is tinted twice in one
    // call.
    for (uint32_t v = 0; v < command.vertex_count; ++v) multiply(vertices_[command.first_vertex + v].color);
  }
}

}  // namespace platform
