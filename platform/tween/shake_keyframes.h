#pragma once
// The offsets of a shake: a zig-zag of `vibrato` swings per second, each
// swing roughly opposite the previous one (off by up to `randomness`
// degrees), shrinking to nothing when it fades out, and back at zero at the
// end. The swings are drawn once, from platform::Random, when the shake is
// made; a looping shake repeats the same swings.

#include <vector>

#include "platform/runtime/math.h"

namespace platform {

struct ShakeSettings {
  float duration = 1;
  Vec2 strength{1, 1};  // the largest offset along each axis
  int vibrato = 10;
  float randomness = 90;  // degrees, 0 … 180
  bool fade_out = true;
};

class ShakeKeyframes {
 public:
  static ShakeKeyframes Draw(const ShakeSettings& settings);

  // The offset at `progress` (0 … 1 of the shake, clamped).
  Vec2 At(float progress) const;

  // When each swing ends, as a share of the shake (the last is 1); with fade
  // out the later, smaller swings take longer.
  const std::vector<float>& Times() const { return times_; }
  // The offset each swing reaches (the last is zero).
  const std::vector<Vec2>& Offsets() const { return offsets_; }

 private:
  std::vector<float> times_;
  std::vector<Vec2> offsets_;
};

}  // namespace platform
