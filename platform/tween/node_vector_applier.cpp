// Position, anchored position and scale of a node.
#include <cmath>

#include "platform/runtime/node.h"
#include "platform/tween/appliers.h"

namespace platform {
namespace {

// Moves one vector property of a node from its value at Start to a fixed end. Start must run
// before Apply, which blends from the stored start_ and writes the result back through Write. Both
// look the node up through the Ref first and return false when it yields none.
class NodeVectorApplier final : public TweenApplier {
 public:
  NodeVectorApplier(Node& node, NodeVector property, Axes axes, Vec2 end)
      : node_(&node), property_(property), axes_(axes), end_(end) {}

  bool Start() override {
    Node* node = node_.Get();
    if (!node) return false;
    // Read here rather than in the constructor, so changes made to the node before the tween
    // starts count.
    start_ = Read(*node);
    return true;
  }

  bool Apply(float progress) override {
    Node* node = node_.Get();
    if (!node) return false;
    // With one axis driven, the other is read afresh on each call and written back, so changes
    // made to it meanwhile survive. With both driven, each component is overwritten below and no
    // read is needed.
    Vec2 value = axes_ == Axes::Both ? Vec2{} : Read(*node);
    // std::lerp gives exactly end_ at progress 1 and carries on past it: from 0 to 10, progress
    // 1.1 gives 11, which lets overshooting eases work.
    if (axes_ != Axes::Y) value.x = std::lerp(start_.x, end_.x, progress);
    if (axes_ != Axes::X) value.y = std::lerp(start_.y, end_.y, progress);
    Write(*node, value);
    return true;
  }

 private:
  Vec2 Read(const Node& node) const {
    switch (property_) {
      case NodeVector::WorldPosition: return node.WorldPosition();
      case NodeVector::LocalPosition: return node.LocalPosition();
      case NodeVector::AnchoredPosition: return node.rect.anchoredPosition;
      case NodeVector::Scale: return node.rect.localScale;
    }
    return {};
  }

  void Write(Node& node, Vec2 value) const {
    switch (property_) {
      case NodeVector::WorldPosition: node.SetWorldPosition(value); return;
      case NodeVector::LocalPosition: node.SetLocalPosition(value); return;
      case NodeVector::AnchoredPosition: node.rect.anchoredPosition = value; return;
      case NodeVector::Scale: node.rect.localScale = value; return;
    }
  }

  Ref<Node> node_;
  NodeVector property_;
  Axes axes_;
  Vec2 start_;
  Vec2 end_;
};

}  // namespace

std::unique_ptr<TweenApplier> MakeVectorApplier(Node& node, NodeVector property, Axes axes, Vec2 end) {
  return std::make_unique<NodeVectorApplier>(node, property, axes, end);
}

}  // namespace platform
