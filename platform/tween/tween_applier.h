#pragma once
// What a property tween changes: reads its start values once, then writes the
// value at an eased progress. Appliers hold checked handles, so a target that
// was destroyed is noticed and the tween ends without touching it.

namespace platform {

class TweenApplier {
 public:
  virtual ~TweenApplier() = default;
  // Reads the start values; false when the target is gone.
  virtual bool Start() = 0;
  // Writes the value at `progress` (0 start, 1 end; eases may overshoot
  // either side); false when the target is gone.
  virtual bool Apply(float progress) = 0;
};

}  // namespace platform
