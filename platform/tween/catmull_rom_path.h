#pragma once
// A smooth curve through a list of points (uniform Catmull-Rom), walked at
// constant speed: At(0.5) is halfway along the curve's length, not halfway
// through its points.

#include <vector>

#include "platform/runtime/math.h"

namespace platform {

class CatmullRomPath {
 public:
  // Needs at least one point; one point is a path that stays there.
  explicit CatmullRomPath(std::vector<Vec2> points);

  // The point at `fraction` (0 … 1, clamped) of the length.
  Vec2 At(float fraction) const;
  float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }

 private:
  Vec2 SegmentPoint(size_t segment, float u) const;

  std::vector<Vec2> points_;
  // Curve length up to each sample; sample k lies at k / kSamplesPerSegment
  // segments along the curve.
  std::vector<float> lengths_;
};

}  // namespace platform
