#pragma once
// The property appliers the Tween factories plug into the timing core.

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/math.h"
#include "platform/tween/color_target.h"
#include "platform/tween/shake_keyframes.h"
#include "platform/tween/tween_applier.h"

namespace platform {

class Node;
class Object;

enum class NodeVector { WorldPosition, LocalPosition, AnchoredPosition, Scale };
// Which components a vector tween drives; the other one keeps whatever value
// it has meanwhile.
enum class Axes { X, Y, Both };
enum class Space { Local, World };

std::unique_ptr<TweenApplier> MakeVectorApplier(Node& node, NodeVector property, Axes axes, Vec2 end);
// Turns the shorter way round to `end_degrees`, and lands exactly on it.
std::unique_ptr<TweenApplier> MakeRotationApplier(Node& node, Space space, float end_degrees);
// Through `points` from wherever the node is when the tween starts.
std::unique_ptr<TweenApplier> MakePathApplier(Node& node, Space space, std::vector<Vec2> points);
// Offsets the local rotation by the keyframes' x.
std::unique_ptr<TweenApplier> MakeRotationShakeApplier(Node& node, ShakeKeyframes keys);
// Offsets the world position.
std::unique_ptr<TweenApplier> MakePositionShakeApplier(Node& node, ShakeKeyframes keys);
std::unique_ptr<TweenApplier> MakeFloatApplier(std::function<float()> getter, std::function<void(float)> setter,
                                               float end);
// `owner` is the screen object that is `target`; the fade stops when it is gone.
std::unique_ptr<TweenApplier> MakeColorApplier(Object& owner, ColorTarget& target, Color end);
// Only the alpha moves; red, green and blue stay whatever they are meanwhile.
std::unique_ptr<TweenApplier> MakeAlphaApplier(Object& owner, ColorTarget& target, float end_alpha);

// The world rotation of the node's parent in degrees (0 for a top-level node).
float ParentWorldRotation(const Node& node);

}  // namespace platform
