#pragma once
// Helpers for the tween tests: frame stepping and a colour target.

#include "platform/runtime/component.h"
#include "platform/runtime/math.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/color_target.h"

namespace platform {

// A picture stand-in: a component that only has a colour.
class FakeGraphic final : public Component, public ColorTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color value) override { color = value; }
  Color color;
};

// Runs `count` frames of `seconds` each (a quarter second unless told).
inline void RunFrames(Runtime& runtime, int count, double seconds = 0.25) {
  for (int i = 0; i < count; ++i) runtime.RunFrame(seconds);
}

}  // namespace platform
