/*
 * Walks the active and survivor scenes in two opposite orders. Drawing takes the active scene
 * first, parents before children and siblings by rising index; the search runs exactly backwards,
 * so it meets the topmost node first. Both pass over a node that is inactive or not shown, along
 * with its subtree.
 */
#include "platform/ui/draw_order.h"

#include <array>

namespace platform {
namespace {

void VisitBackToFront(Node& node, const std::function<bool(Node&)>& visit) {
  if (!node.ActiveSelf() || !node.ShownSelf()) return;
  // False skips this node's children only; its siblings are still visited.
  if (!visit(node)) return;
  for (size_t i = 0; i < node.ChildCount(); ++i) VisitBackToFront(*node.Child(i), visit);
}

Node* SearchFrontToBack(Node& node, const std::function<bool(Node&)>& enter, const std::function<bool(Node&)>& visit) {
  // A false from `enter` rules out the whole subtree, the node included.
  if (!node.ActiveSelf() || !node.ShownSelf() || !enter(node)) return nullptr;
  for (size_t i = node.ChildCount(); i-- > 0;) {
    if (Node* found = SearchFrontToBack(*node.Child(i), enter, visit)) return found;
  }
  // The node is tried after its children because they are drawn over it.
  return visit(node) ? &node : nullptr;
}

}  // namespace

void VisitInDrawOrder(SceneManager& scenes, const std::function<bool(Node&)>& visit) {
  for (Scene* scene : std::array<Scene*, 2>{&scenes.ActiveScene(), &scenes.SurvivorScene()}) {
    for (size_t i = 0; i < scene->Roots().size(); ++i) VisitBackToFront(*scene->Roots()[i], visit);
  }
}

Node* FindFrontToBack(SceneManager& scenes, const std::function<bool(Node&)>& enter,
                      const std::function<bool(Node&)>& visit) {
  for (Scene* scene : std::array<Scene*, 2>{&scenes.SurvivorScene(), &scenes.ActiveScene()}) {
    for (size_t i = scene->Roots().size(); i-- > 0;) {
      if (Node* found = SearchFrontToBack(*scene->Roots()[i], enter, visit)) return found;
    }
  }
  return nullptr;
}

}  // namespace platform
