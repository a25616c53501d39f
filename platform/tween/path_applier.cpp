// Movement along a Catmull-Rom path.
#include <optional>

#include "platform/runtime/node.h"
#include "platform/tween/appliers.h"
#include "platform/tween/catmull_rom_path.h"

namespace platform {
namespace {

// Keeps the waypoints from construction but builds the curve in Start, because its first point is
// wherever the node stands at that moment. Apply dereferences path_ without a check, so a Start
// that returned true must come first.
class PathApplier final : public TweenApplier {
 public:
  PathApplier(Node& node, Space space, std::vector<Vec2> points)
      : node_(&node), space_(space), points_(std::move(points)) {}

  bool Start() override {
    Node* node = node_.Get();
    if (!node) return false;
    std::vector<Vec2> through;
    through.reserve(points_.size() + 1);
    through.push_back(space_ == Space::World ? node->WorldPosition() : node->LocalPosition());
    // Copied rather than moved, so points_ stays intact and another Start could build a new curve
    // from the node's position then.
    through.insert(through.end(), points_.begin(), points_.end());
    path_.emplace(std::move(through));
    return true;
  }

  bool Apply(float progress) override {
    Node* node = node_.Get();
    // PropertyTween answers this false by marking its target lost.
    if (!node) return false;
    const Vec2 point = path_->At(progress);
    if (space_ == Space::World) {
      node->SetWorldPosition(point);
    } else {
      node->SetLocalPosition(point);
    }
    return true;
  }

 private:
  Ref<Node> node_;
  Space space_;
  std::vector<Vec2> points_;
  std::optional<CatmullRomPath> path_;
};

}  // namespace

std::unique_ptr<TweenApplier> MakePathApplier(Node& node, Space space, std::vector<Vec2> points) {
  return std::make_unique<PathApplier>(node, space, std::move(points));
}

}  // namespace platform
