#pragma once
// Builds a frame's draw list from the node tree: the active screen's
// top-level objects in order, then the objects that survive screen changes
// (drawn over the screen). In each tree a parent draws before its children and
// siblings in their order; a node inactive in the hierarchy draws nothing and
// neither do disabled graphics. A RectMask clips its node's descendants to its
// rect. A node's MaterialProperties tints and lights what its graphics draw
// (material_drawing.h).
//
// A plain opaque rectangle over the whole layout hides everything drawn
// before it (layout_cover.h), which is left out of the list. While the same
// node keeps drawing such a cover first, the next frames do not even visit
// what lies under it: a page over the board costs only its own drawing.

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
  // Visits `node` and its tree; `path_step` set: `node` is that step of
  // cover_path_, and only the cover and what is drawn after it are visited.
  void Visit(const Node& node, const Affine& parent_to_world, Vec2 parent_size, Vec2 parent_pivot,
             const std::optional<ClipRect>& clip, DrawList& list, std::optional<size_t> path_step = std::nullopt);
  void VisitAll(std::span<const Node* const> roots, DrawList& list, bool from_cover);
  // The top-level node down to the node whose cover began the last list;
  // false when there is none or it is gone.
  bool FindCoverPath(std::span<const Node* const> roots);

  std::vector<DrawVertex> scratch_;
  std::vector<const Node*> roots_;
  Ref<Node> cover_node_;                 // made the first command of the last list, a layout cover
  std::vector<const Node*> cover_path_;  // top-level node first
};

}  // namespace platform
