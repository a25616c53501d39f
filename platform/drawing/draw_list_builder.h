#pragma once
// Builds a frame's draw list from the node tree: the active screen's
// top-level objects in order, then the objects that survive screen changes
// (drawn over the screen). In each tree a parent draws before its children and
// siblings in their order; a node inactive in the hierarchy draws nothing and
// neither do disabled graphics. A RectMask clips its node's descendants to its
// rect. A node's MaterialProperties tints and lights what its graphics draw
// (material_drawing.h).

#include <optional>
#include <span>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

class SceneManager;

class DrawListBuilder {
 public:
  void Build(SceneManager& scenes, DrawList& list);
  // Only the trees of these top-level nodes, in order.
  void BuildFrom(std::span<const Node* const> roots, DrawList& list);

 private:
  void Visit(const Node& node, const Affine& parent_to_world, Vec2 parent_size, Vec2 parent_pivot,
             const std::optional<ClipRect>& clip, DrawList& list);

  std::vector<DrawVertex> scratch_;
  std::vector<const Node*> roots_;
};

}  // namespace platform
