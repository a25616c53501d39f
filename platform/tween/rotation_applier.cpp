// Rotation of a node, in its parent's space or in world space.
#include <cmath>

#include "platform/runtime/node.h"
#include "platform/tween/appliers.h"

namespace platform {
namespace {

class RotationApplier final : public TweenApplier {
 public:
  RotationApplier(Node& node, Space space, float end) : node_(&node), space_(space), end_(end) {}

  bool Start() override {
    Node* node = node_.Get();
    if (!node) return false;
    start_ = node->rect.localRotation + (space_ == Space::World ? ParentWorldRotation(*node) : 0);
    turn_ = std::remainder(end_ - start_, 360.0f);
    return true;
  }

  bool Apply(float progress) override {
    Node* node = node_.Get();
    if (!node) return false;
    // The end angle itself rather than start + turn, so -88 stays -88 and
    // does not come out as 272.
    const float angle = progress == 1 ? end_ : start_ + turn_ * progress;
    node->rect.localRotation = angle - (space_ == Space::World ? ParentWorldRotation(*node) : 0);
    return true;
  }

 private:
  Ref<Node> node_;
  Space space_;
  float end_;
  float start_ = 0;
  float turn_ = 0;
};

}  // namespace

float ParentWorldRotation(const Node& node) {
  const Node* parent = node.Parent();
  if (!parent) return 0;
  const Affine world = parent->LocalToWorld();
  return std::atan2(world.b, world.a) * 180.0f / 3.14159265358979f;
}

std::unique_ptr<TweenApplier> MakeRotationApplier(Node& node, Space space, float end_degrees) {
  return std::make_unique<RotationApplier>(node, space, end_degrees);
}

}  // namespace platform
