#pragma once
// Frame time of the running runtime: game time (scaled by the time scale,
// which the clock switch sets to 0 to stop the game) and unscaled time.

#include <cstdint>

namespace platform {

// Timed waits are sums of frame steps; a sum that lands a hair short of its
// target because of rounding still counts as reaching it.
inline constexpr double kTimeTolerance = 1e-6;

struct FrameClock {
  double game_time = 0;
  double unscaled_time = 0;
  float delta_time = 0;
  float unscaled_delta_time = 0;
  float time_scale = 1;
  // A frame longer than this (a stall, a breakpoint) counts as this long.
  float maximum_delta_time = 1.0f / 3.0f;
  uint64_t frame_count = 0;

  void Advance(double real_seconds);
};

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double GameTime();
  static double UnscaledTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static uint64_t FrameCount();
};

}  // namespace platform
