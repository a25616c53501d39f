#pragma once
// What a graphic gets when the draw list is built: its node's placement in
// the layout and calls that add its shapes, in the node's local space (origin
// at the pivot, y up), to the list.

#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

class DrawContext {
 public:
  DrawContext(DrawList& list, std::vector<DrawVertex>& scratch, const Node& node, const Affine& to_world, Vec2 size,
              Vec2 pivot, const std::optional<ClipRect>& clip)
      : list_(list), scratch_(scratch), node_(node), to_world_(to_world), size_(size), pivot_(pivot), clip_(clip) {}

  const Node& GetNode() const { return node_; }
  const Affine& ToWorld() const { return to_world_; }
  Vec2 Size() const { return size_; }
  // The node's rect in its local space.
  Vec2 RectMin() const { return Vec2{} - pivot_ * size_; }
  Vec2 RectMax() const { return RectMin() + size_; }

  // A picture (a plain colour when it is null) stretched over a local
  // rectangle, showing the part between `uv_min` and `uv_max` of the picture
  // (normalised, origin at its top left).
  void AddQuad(const PictureRef& picture, Vec2 local_min, Vec2 local_max, Vec2 uv_min, Vec2 uv_max, Color color);
  // Triangles with their own vertex colours, each multiplied by `tint`.
  void AddTriangles(const PictureRef& picture, std::span<const DrawVertex> local_vertices, std::span<const int> indexes,
                    Color tint);
  // A text block; its rect is in local space.
  void AddText(TextBlock block);

 private:
  DrawList& list_;
  std::vector<DrawVertex>& scratch_;
  const Node& node_;
  Affine to_world_;
  Vec2 size_;
  Vec2 pivot_;
  std::optional<ClipRect> clip_;
};

}  // namespace platform
