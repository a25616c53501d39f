#include "platform/drawing/draw_list_builder.h"

#include <algorithm>

#include "platform/drawing/material_drawing.h"
#include "platform/render/draw_context.h"
#include "platform/render/layout_cover.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_manager.h"
#include "platform/ui/graphic.h"
#include "platform/ui/material_properties.h"
#include "platform/ui/rect_mask.h"

namespace platform {

namespace {

// Visits `nodes` in drawing order. With `path_node` set, the nodes before it
// are passed over (the cover drawn later hides them) and it is visited as the
// next step of the cover's path; the nodes after it are visited as usual.
template <typename Nodes, typename VisitOne>
void VisitInOrder(const Nodes& nodes, const Node* path_node, VisitOne visit_one) {
  for (const auto& each : nodes) {
    const Node& node = *each;
    if (path_node && &node != path_node) continue;
    visit_one(node, path_node != nullptr);
    path_node = nullptr;
  }
}

}  // namespace

void DrawListBuilder::Build(SceneManager& scenes, DrawList& list) {
  roots_.clear();
  for (const auto& root : scenes.ActiveScene().Roots()) roots_.push_back(root.get());
  for (const auto& root : scenes.SurvivorScene().Roots()) roots_.push_back(root.get());
  BuildFrom(roots_, list);
}

void DrawListBuilder::BuildFrom(std::span<const Node* const> roots, DrawList& list) {
  // What the cover hides may have changed in any way: only the cover itself
  // still being first tells that the shortcut holds.
  if (FindCoverPath(roots)) {
    VisitAll(roots, list, true);
    if (IsLayoutCover(list, 0) && list.Commands().front().node.Get() == cover_path_.back()) return;
  }
  VisitAll(roots, list, false);
  cover_node_ = IsLayoutCover(list, 0) ? list.Commands().front().node : Ref<Node>();
}

void DrawListBuilder::VisitAll(std::span<const Node* const> roots, DrawList& list, bool from_cover) {
  list.Clear();
  const Vec2 layout_size{kReferenceWidth, kReferenceHeight};
  VisitInOrder(roots, from_cover ? cover_path_.front() : nullptr, [&](const Node& root, bool on_path) {
    Visit(root, Affine{}, layout_size, Vec2{0, 0}, std::nullopt, list,
          on_path ? std::optional<size_t>(0) : std::nullopt);
  });
  list.DropBefore(LastLayoutCover(list));
}

bool DrawListBuilder::FindCoverPath(std::span<const Node* const> roots) {
  cover_path_.clear();
  const Node* cover = cover_node_.Get();
  for (const Node* step = cover; step; step = step->Parent()) cover_path_.push_back(step);
  std::ranges::reverse(cover_path_);
  return cover && std::ranges::find(roots, cover_path_.front()) != roots.end();
}

void DrawListBuilder::Visit(const Node& node, const Affine& parent_to_world, Vec2 parent_size, Vec2 parent_pivot,
                            const std::optional<ClipRect>& clip, DrawList& list, std::optional<size_t> path_step) {
  if (!node.ActiveSelf() || !node.ShownSelf() || node.IsDestroyPending()) return;
  // Sizes and transforms are carried down the walk: asking each node for its
  // own would walk up to the top again for every node.
  const RectTransform& rect = node.rect;
  const Vec2 size = rect.SizeIn(parent_size);
  const Affine to_world = parent_to_world * Affine::Compose(rect.LocalPositionIn(parent_size, parent_pivot),
                                                            rect.localRotation, rect.localScale);

  // The node's first material tints its graphics while it is live.
  const MaterialProperties* material = nullptr;
  for (const Component* part : node.DrawParts()) {
    if (part->DrawRole() != DrawPart::Material) continue;
    if (part->IsActiveAndEnabled()) material = static_cast<const MaterialProperties*>(part);
    break;
  }
  const RectMask* mask = nullptr;
  // On the way down to the cover, a node's own graphics lie under it.
  const bool under_cover = path_step && *path_step + 1 < cover_path_.size();
  for (const Component* part : node.DrawParts()) {
    if (!part->IsActiveAndEnabled()) continue;
    if (part->DrawRole() == DrawPart::Graphic && !under_cover) {
      const auto* graphic = static_cast<const Graphic*>(part);
      DrawContext context(list, scratch_, node, to_world, size, rect.pivot, clip);
      const size_t first_command = list.Commands().size();
      RunGuardedAt([&] { return graphic->TypeName() + " drawing " + node.Path(); },
                   [&] {
                     graphic->Draw(context);
                     if (material)
                       ApplyMaterial(*material, Runtime::Exists() ? Time::GameTime() : 0.0, list, first_command);
                   });
    } else if (part->DrawRole() == DrawPart::Mask) {
      mask = static_cast<const RectMask*>(part);
    }
  }

  std::optional<ClipRect> child_clip = clip;
  if (mask) {
    const ClipRect own = TransformedBounds(to_world, Vec2{} - rect.pivot * size, size);
    child_clip = clip ? clip->Intersect(own) : own;
    if (child_clip->IsEmpty()) return;  // nothing below can show
  }
  VisitInOrder(node.Children(), under_cover ? cover_path_[*path_step + 1] : nullptr,
               [&](const Node& child, bool on_path) {
                 Visit(child, to_world, size, rect.pivot, child_clip, list,
                       on_path ? std::optional<size_t>(*path_step + 1) : std::nullopt);
               });
}

}  // namespace platform
