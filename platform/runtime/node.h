#pragma once
// A screen object: name, tag, active flag, parent, ordered children (order is
// drawing order), a rect transform and components.
//
// A node lives in exactly one scene once it is attached; until then (while a
// template is being built) it is detached and its components are not called.
// See scene_manager.h for the order of the component calls.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/object.h"
#include "platform/runtime/rect_transform.h"

namespace platform {

class Scene;

class Node final : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;

  // Makes a node under `parent` (or at the top of the active screen when
  // parent is null) and attaches it at once.
  static Node* Create(std::string name, Node* parent = nullptr);

  std::string name;
  std::string tag;
  RectTransform rect;

  // Hierarchy. Children are owned; their order is the drawing order.
  Node* Parent() const { return parent_; }
  Scene* GetScene() const { return scene_; }
  bool IsAttached() const { return scene_ != nullptr; }
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t index) const;
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }

  // Attaches a detached node as the last child; calls its components when
  // this node is attached.
  Node* AddChild(std::unique_ptr<Node> child);
  // Moves this node under another parent (null: a top-level object of its scene).
  void SetParent(Node* new_parent, bool keep_world_position = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Node* ancestor) const;

  // "a/b/c" below this node; ".." steps up. Null when nothing matches.
  Node* Find(std::string_view path) const;
  // The path from the top of the scene, "Canvas/Panel/btn_Close".
  std::string Path() const;

  // Activity.
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Being on show. A hidden node and everything below it is neither drawn
  // nor hit by touches, but stays active: its components keep running (a
  // screen put behind another goes on with its work). Live components of
  // the part whose showing changes get OnShow / OnHide, pre-order.
  bool ShownSelf() const { return shown_self_; }
  bool ShownInHierarchy() const;
  void SetShown(bool shown);

  // Components, in the order they were added.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  Component* AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The components whose DrawRole is not None, in the order they were added.
  const std::vector<Component*>& DrawParts() const { return draw_parts_; }

  // Layout in world space (the reference layout's coordinates).
  Vec2 Size() const;
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Affine LocalToWorld() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);
  Vec2 WorldToLocalPoint(Vec2 world) const;
  bool ContainsWorldPoint(Vec2 world) const;

  // Deferred destruction requested (the node still exists until the end of the frame).
  bool IsDestroyPending() const { return destroy_pending_; }

 private:
  friend class SceneManager;
  friend class Scene;
  friend class Component;

  Vec2 ParentSize() const;
  Vec2 ParentPivot() const;
  std::unique_ptr<Node> DetachFromParent();
  void RemoveComponent(const Component& component);
  void SetSceneRecursive(Scene* scene);

  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Component*> draw_parts_;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool active_self_ = true;
  bool shown_self_ = true;
  bool destroy_pending_ = false;
};

// Activates or deactivates the node a handle names, when it still exists.
inline void SetActive(const Ref<Node>& node, bool active) {
  if (Node* target = node.Get()) target->SetActive(active);
}

// Schedules destruction: at the end of this frame, or after `delay_seconds` of
// game time and then at the end of that frame.
void Destroy(Object* object, float delay_seconds = 0);

// ---- templates ----

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) return match;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
  std::vector<T*> found;
  for (const auto& component : components_) {
    if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
  }
  return found;
}

template <class T>
T* Node::GetComponentInChildren(bool include_inactive) const {
  if (!include_inactive && !ActiveInHierarchy()) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (!include_inactive && !child->active_self_) continue;
    if (T* found = child->GetComponentInChildren<T>(include_inactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool include_inactive) const {
  std::vector<T*> found;
  if (!include_inactive && !ActiveInHierarchy()) return found;
  auto visit = [&](auto& self, const Node& node) -> void {
    for (T* match : node.GetComponents<T>()) found.push_back(match);
    for (const auto& child : node.children_) {
      if (include_inactive || child->active_self_) self(self, *child);
    }
  };
  visit(visit, *this);
  return found;
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (T* found = node->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace platform
