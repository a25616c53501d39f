// Shakes of a node's rotation and position around where they were at the start.
#include "platform/runtime/node.h"
#include "platform/tween/appliers.h"

namespace platform {
namespace {

// Treats the x of each keyframe offset as degrees and ignores y. Start must succeed before Apply,
// since base_ is read there.
class RotationShakeApplier final : public TweenApplier {
 public:
  RotationShakeApplier(Node& node, ShakeKeyframes keys) : node_(&node), keys_(std::move(keys)) {}

  bool Start() override {
    Node* node = node_.Get();
    if (!node) return false;
    base_ = node->rect.localRotation;
    return true;
  }

  bool Apply(float progress) override {
    Node* node = node_.Get();
    if (!node) return false;
    // Adds to the stored base, not to the current angle, so steps do not accumulate and the final
    // zero offset brings back the starting angle. Changes others make to the angle during the
    // shake are overwritten.
    node->rect.localRotation = base_ + keys_.At(progress).x;
    return true;
  }

 private:
  Ref<Node> node_;
  ShakeKeyframes keys_;
  float base_ = 0;
};

// The same scheme with both offset axes, in world space: base_ is a fixed world position, so a
// parent that moves during the shake does not carry the node along.
class PositionShakeApplier final : public TweenApplier {
 public:
  PositionShakeApplier(Node& node, ShakeKeyframes keys) : node_(&node), keys_(std::move(keys)) {}

  bool Start() override {
    Node* node = node_.Get();
    if (!node) return false;
    base_ = node->WorldPosition();
    return true;
  }

  bool Apply(float progress) override {
    Node* node = node_.Get();
    if (!node) return false;
    node->SetWorldPosition(base_ + keys_.At(progress));
    return true;
  }

 private:
  Ref<Node> node_;
  ShakeKeyframes keys_;
  Vec2 base_;
};

}  // namespace

std::unique_ptr<TweenApplier> MakeRotationShakeApplier(Node& node, ShakeKeyframes keys) {
  return std::make_unique<RotationShakeApplier>(node, std::move(keys));
}

std::unique_ptr<TweenApplier> MakePositionShakeApplier(Node& node, ShakeKeyframes keys) {
  return std::make_unique<PositionShakeApplier>(node, std::move(keys));
}

}  // namespace platform
