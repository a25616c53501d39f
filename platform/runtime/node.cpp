/*
 * Keeps the object tree: ownership, sibling order, active and shown state, components and layout.
 * A node is owned by its parent's child list or by a scene's root list, and a move takes the
 * owning pointer out of one list and puts it in another, then passes the scene down the subtree.
 * The scene manager is told when order changes in a scene and when a node's effective state flips.
 * World positions are not stored but computed from the chain of rects on each request.
 */
#include "platform/runtime/node.h"

#include <algorithm>
#include <array>

#include "platform/runtime/failure.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"

namespace platform {

Node::Node(std::string node_name) : name(std::move(node_name)) {}

Node::~Node() {
  // Children first, then own components, so no component outlives its node.
  children_.clear();
  draw_parts_.clear();
  components_.clear();
}

Node* Node::Create(std::string node_name, Node* parent) {
  auto node = std::make_unique<Node>(std::move(node_name));
  // Under a parent the node joins whatever scene the parent has, possibly none; without one it
  // becomes a root of the active scene.
  if (parent) return parent->AddChild(std::move(node));
  Node* made = node.get();
  SceneManager& scenes = Runtime::Current().Scenes();
  scenes.AttachRoot(std::move(node), scenes.ActiveScene());
  return made;
}

Node* Node::Child(size_t index) const {
  if (index >= children_.size()) {
    throw ProgrammingError("child index " + std::to_string(index) + " out of range on " + Path());
  }
  return children_[index].get();
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
  Node* added = child.get();
  child->parent_ = this;
  children_.push_back(std::move(child));
  // The scene is set on the whole subtree before the manager hears of it. Under a parent with no
  // scene nothing is announced, and the subtree gets its scene when an ancestor is added to a node
  // that has one.
  if (scene_) {
    added->SetSceneRecursive(scene_);
    Runtime::Current().Scenes().OrderChanged();
    Runtime::Current().Scenes().NodeAttached(*added);
  }
  return added;
}

// Needs a parent or a scene, since one of their lists is searched. The scene pointer stays as it
// was, and the caller sets it when it gives the node a new place.
std::unique_ptr<Node> Node::DetachFromParent() {
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& owned) { return owned.get() == this; });
  std::unique_ptr<Node> owned = std::move(*found);
  siblings.erase(found);
  parent_ = nullptr;
  return owned;
}

void Node::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void Node::SetParent(Node* new_parent, bool keep_world_position) {
  if (new_parent == parent_ && (new_parent || scene_)) return;
  // Such a move would close a loop of nodes owning each other, and the walks up the parents would
  // not end.
  if (new_parent && (new_parent == this || new_parent->IsChildOf(this))) {
    throw ProgrammingError("cannot move " + Path() + " under its own descendant");
  }
  // Position and active state depend on the old ancestors, so both are read before the node is
  // detached.
  const Vec2 world = WorldPosition();
  const bool was_active = IsAttached() && ActiveInHierarchy();
  SceneManager& scenes = Runtime::Current().Scenes();
  scenes.OrderChanged();
  Scene* scene = scene_ ? scene_ : &scenes.ActiveScene();
  // Moving the owning pointer does not move the node, so `this` stays valid throughout.
  std::unique_ptr<Node> owned = scene_ || parent_ ? DetachFromParent() : nullptr;
  if (!owned) throw ProgrammingError("SetParent on a node that nothing owns: " + name);
  if (new_parent) {
    owned->parent_ = new_parent;
    new_parent->children_.push_back(std::move(owned));
    SetSceneRecursive(new_parent->scene_);
  } else {
    // A top-level object stays in the screen it belonged to.
    scene->roots_.push_back(std::move(owned));
    SetSceneRecursive(scene);
  }
  // Without this the rect keeps its values, which are then read against the new parent, so the
  // node may jump on screen.
  if (keep_world_position) SetWorldPosition(world);
  const bool now_active = IsAttached() && ActiveInHierarchy();
  // Comparing before and after means a move between two active parents neither deactivates nor
  // activates anything.
  if (was_active && !now_active) scenes.DeactivateSubtree(*this);
  if (!was_active && now_active) scenes.ActivateSubtree(*this);
}

int Node::SiblingIndex() const {
  // A node with no owner searches its own children, does not find itself there and reports 0.
  const auto& siblings = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_ && !scene_) return;
  auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
  const int current = SiblingIndex();
  // The list holds at least this node, so the bounds are valid. An index past the end means last,
  // which SetAsLastSibling relies on.
  const int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (current == target) return;
  if (scene_) Runtime::Current().Scenes().OrderChanged();
  std::unique_ptr<Node> owned = std::move(siblings[current]);
  siblings.erase(siblings.begin() + current);
  // The target counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
  // gives B C A D.
  siblings.insert(siblings.begin() + target, std::move(owned));
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* node = parent_; node; node = node->parent_) {
    if (node == ancestor) return true;
  }
  return false;
}

// Follows one child name per part, taking the first match in sibling order, inactive nodes
// included. An empty path gives this node, empty parts are skipped so "a//b" equals "a/b", and
// ".." above the top gives null.
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      node = node->parent_;
      continue;
    }
    const Node* next = nullptr;
    for (const auto& child : node->children_) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    node = next;
  }
  return const_cast<Node*>(node);
}

std::string Node::Path() const {
  std::string path = name;
  for (const Node* node = parent_; node; node = node->parent_) path = node->name + "/" + path;
  return path;
}

bool Node::ActiveInHierarchy() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->active_self_) return false;
  }
  return true;
}

void Node::SetActive(bool active) {
  if (active == active_self_) return;
  const bool was_active = IsAttached() && ActiveInHierarchy();
  // Under an inactive ancestor just this flag changes: the effective state is the same before and
  // after, so the manager is not called.
  active_self_ = active;
  const bool now_active = IsAttached() && ActiveInHierarchy();
  if (was_active == now_active) return;
  SceneManager& scenes = Runtime::Current().Scenes();
  if (now_active) {
    scenes.ActivateSubtree(*this);
  } else {
    scenes.DeactivateSubtree(*this);
  }
}

bool Node::ShownInHierarchy() const {
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->shown_self_) return false;
  }
  return true;
}

void Node::SetShown(bool shown) {
  if (shown == shown_self_) return;
  const bool was_shown = ShownInHierarchy();
  shown_self_ = shown;
  // When the effective state did change, it changed to `shown`, so that value can be passed on as
  // it is.
  if (was_shown == ShownInHierarchy() || !IsAttached() || !ActiveInHierarchy()) return;
  Runtime::Current().Scenes().NotifyShown(*this, shown);
}

Component* Node::AddComponent(std::unique_ptr<Component> component) {
  Component* added = component.get();
  component->node_ = this;
  // draw_parts_ holds plain pointers to components that components_ owns, so the two lists must be
  // kept in step.
  if (added->DrawRole() != DrawPart::None) draw_parts_.push_back(added);
  components_.push_back(std::move(component));
  // Called once the component knows its node and is in its lists, so it can use both, and before
  // it may be enabled.
  added->OnAttachedToNode();
  if (IsAttached() && ActiveInHierarchy()) Runtime::Current().Scenes().EnableComponent(*added);
  return added;
}

void Node::RemoveComponent(const Component& component) {
  // The plain pointer goes first, because the next line destroys the component. The caller's
  // reference is dead afterwards.
  std::erase(draw_parts_, &component);
  std::erase_if(components_, [&](const auto& owned) { return owned.get() == &component; });
}

// ---- layout ----

Vec2 Node::ParentSize() const { return parent_ ? parent_->Size() : Vec2{kReferenceWidth, kReferenceHeight}; }

Vec2 Node::ParentPivot() const { return parent_ ? parent_->rect.pivot : Vec2{0, 0}; }

// Each call climbs to the top through ParentSize, as a rect's size depends on its parent's.
Vec2 Node::Size() const { return rect.SizeIn(ParentSize()); }

Vec2 Node::LocalPosition() const { return rect.LocalPositionIn(ParentSize(), ParentPivot()); }

void Node::SetLocalPosition(Vec2 position) { rect.SetLocalPositionIn(position, ParentSize(), ParentPivot()); }

Affine Node::LocalToWorld() const {
  // From the top down, carrying each parent's size along: asking every node
  // on the way for its own position would walk up to the top again each time.
  constexpr size_t kUsualDepth = 32;
  std::array<const Node*, kUsualDepth> usual{};
  std::vector<const Node*> deep;
  size_t depth = 0;
  for (const Node* node = this; node; node = node->parent_) {
    if (depth < kUsualDepth) {
      usual[depth] = node;
    } else {
      // On the 33rd node the first 32 are copied over, so `deep` holds the whole chain from index
      // 0 and the lookup below reads a single list.
      if (deep.empty()) deep.assign(usual.begin(), usual.end());
      deep.push_back(node);
    }
    ++depth;
  }
  const auto at = [&](size_t i) { return deep.empty() ? usual[i] : deep[i]; };
  Vec2 parent_size{kReferenceWidth, kReferenceHeight};
  Vec2 parent_pivot{0, 0};
  Affine to_world;
  // Index 0 is this node and the last is the top, so counting down goes from parent to child.
  for (size_t i = depth; i-- > 0;) {
    const RectTransform& own = at(i)->rect;
    const Affine local =
        Affine::Compose(own.LocalPositionIn(parent_size, parent_pivot), own.localRotation, own.localScale);
    // With the parent at x 100 and scale 2, a child at local x 20 lands at 2 * 20 + 100 = 140.
    to_world = i + 1 == depth ? local : to_world * local;
    // Updated after `local` is computed, which needs the parent's size and pivot and not this
    // node's own.
    parent_size = own.SizeIn(parent_size);
    parent_pivot = own.pivot;
  }
  return to_world;
}

Vec2 Node::WorldPosition() const { return LocalToWorld().Apply({0, 0}); }

void Node::SetWorldPosition(Vec2 position) {
  // Undoes the parent's transform: world x 140 under a parent at 100 with scale 2 becomes local
  // 20. A root's local position is its world position.
  const Vec2 local = parent_ ? parent_->LocalToWorld().Inverse().Apply(position) : position;
  SetLocalPosition(local);
}

Vec2 Node::WorldToLocalPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

bool Node::ContainsWorldPoint(Vec2 world) const {
  // A rect scaled to nothing covers no point (its inverse does not exist).
  const Affine to_world = LocalToWorld();
  if (to_world.a * to_world.d - to_world.b * to_world.c == 0) return false;
  const Vec2 local = to_world.Inverse().Apply(world);
  const Vec2 size = Size();
  // The local origin is the pivot, so the rect starts at minus pivot times size: 200 by 100 with
  // pivot (0.5,0.5) spans (-100,-50) to (100,50), edges included.
  const Vec2 min = Vec2{} - rect.pivot * size;
  return local.x >= min.x && local.y >= min.y && local.x <= min.x + size.x && local.y <= min.y + size.y;
}

void Destroy(Object* object, float delay_seconds) {
  if (!object) return;
  // Nothing is freed here: the scene manager gets the object and the delay, and a null pointer is
  // ignored above.
  Runtime::Current().Scenes().QueueDestroy(*object, delay_seconds);
}

}  // namespace platform
