#pragma once
// One frame's drawing in reference-layout coordinates (720 x 1280, y up):
// what the screens show, in drawing order, as triangles (textured by a
// picture or plain) and text blocks. The builder (draw_list_builder.h) makes
// it from the node tree; a Renderer draws it. The list holds values only, so
// it can be drawn again after the nodes that made it are gone.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/text_style.h"
#include "platform/res/picture.h"
#include "platform/runtime/math.h"
#include "platform/runtime/object.h"

namespace platform {

class Node;

// An axis-aligned rectangle in reference coordinates.
struct ClipRect {
  Vec2 min;
  Vec2 max;

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
  }
  ClipRect Intersect(const ClipRect& other) const;
  friend bool operator==(const ClipRect&, const ClipRect&) = default;
};

// The axis-aligned bounds, in the layout, of a local rectangle.
ClipRect TransformedBounds(const Affine& to_world, Vec2 local_min, Vec2 local_size);

struct DrawVertex {
  Vec2 position;
  Color color;
  Vec2 uv;  // normalised texture position, (0, 0) at the picture's top left

  friend bool operator==(const DrawVertex&, const DrawVertex&) = default;
};

// A text to set in a rect. The renderer lays it out; the rect is in the
// node's local space and `to_world` maps it to the layout.
struct TextBlock {
  std::string text;
  TextStyle style;
  Vec2 rect_min;
  Vec2 rect_size;
  Affine to_world;
  Color color;
  Color outline_color;

  friend bool operator==(const TextBlock&, const TextBlock&) = default;
};

// How triangles meet what lies below them: blended by their alpha, or added
// on top as light (highlights).
enum class BlendMode { Alpha, Additive };

// What a textured command takes from its picture: its colours, or only its
// coverage (the picture's alpha in the vertex colour, for highlights that
// follow the picture's outline).
enum class PictureUse { Colors, Silhouette };

struct DrawCommand {
  enum class Kind { Triangles, Text };

  Kind kind = Kind::Triangles;
  std::optional<ClipRect> clip;  // nothing outside it is drawn
  Ref<Node> node;                // the node whose graphic made it

  // Triangles: vertices [first_vertex, first_vertex + vertex_count) of the
  // list, indexes relative to first_vertex, textured by `picture` when set.
  PictureRef picture;
  uint32_t first_vertex = 0;
  uint32_t vertex_count = 0;
  uint32_t first_index = 0;
  uint32_t index_count = 0;
  BlendMode blend = BlendMode::Alpha;
  PictureUse picture_use = PictureUse::Colors;

  // Text: the list's text block at this index.
  uint32_t text_index = 0;

  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

class DrawList {
 public:
  // Empties the list; buffers keep their capacity for the next frame.
  void Clear();

  // `indexes` count from the first of `vertices`; each must be below its size.
  void AddTriangles(const PictureRef& picture, std::span<const DrawVertex> vertices, std::span<const int> indexes,
                    const std::optional<ClipRect>& clip, const Node* node, BlendMode blend = BlendMode::Alpha,
                    PictureUse picture_use = PictureUse::Colors);
  void AddText(TextBlock text, const std::optional<ClipRect>& clip, const Node* node);

  // Removes the commands before `first_kept`, with their vertices, indexes
  // and texts.
  void DropBefore(size_t first_kept);
  // Multiplies the colours of the commands from `first_command` on (vertex
  // colours and text colours) by `tint`.
  void TintFrom(size_t first_command, Color tint);

  const std::vector<DrawCommand>& Commands() const { return commands_; }
  const std::vector<DrawVertex>& Vertices() const { return vertices_; }
  const std::vector<int>& Indexes() const { return indexes_; }
  const TextBlock& Text(const DrawCommand& command) const { return texts_.at(command.text_index); }

  std::span<const DrawVertex> VerticesOf(const DrawCommand& command) const {
    return std::span<const DrawVertex>(vertices_).subspan(command.first_vertex, command.vertex_count);
  }
  std::span<const int> IndexesOf(const DrawCommand& command) const {
    return std::span<const int>(indexes_).subspan(command.first_index, command.index_count);
  }

  // The same commands from the same nodes, pictures and texts: drawing
  // either gives the same pixels.
  friend bool operator==(const DrawList&, const DrawList&) = default;

 private:
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indexes_;
  std::vector<TextBlock> texts_;
};

}  // namespace platform
