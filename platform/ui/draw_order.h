#pragma once
// The order screen elements are drawn in, back to front: the active screen's
// objects, then the objects kept across screens (popups and tips live there,
// so they draw over the screen); within each, a parent before its children
// and siblings in order. The pointer event system hits in the reverse order,
// so the element drawn last is the one touched.

#include <functional>

#include "platform/runtime/scene_manager.h"

namespace platform {

// Visits the active nodes on show back to front; `visit` returns false to skip the
// node's children.
void VisitInDrawOrder(SceneManager& scenes, const std::function<bool(Node&)>& visit);

// Visits the active nodes on show front to back (the reverse of the drawing order:
// children before their parent, last sibling first) until `visit` returns
// true; `enter` is asked before a node's subtree and may skip it by
// returning false. Returns the node `visit` stopped at, or null.
Node* FindFrontToBack(SceneManager& scenes, const std::function<bool(Node&)>& enter,
                      const std::function<bool(Node&)>& visit);

}  // namespace platform
