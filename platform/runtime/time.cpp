/*
 * Turns a measured duration into clamped, scaled time steps on a FrameClock, and answers the
 * static Time calls from the current runtime's clock.
 */
#include "platform/runtime/time.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace platform {

void FrameClock::Advance(double real_seconds) {
  // With the default limit of 1/3 s and a time scale of 0.5, a 2 s stall adds about 0.333 s of
  // unscaled time and 0.167 s of game time; a negative measurement adds nothing.
  const double step = std::clamp(real_seconds, 0.0, static_cast<double>(maximum_delta_time));
  unscaled_delta_time = static_cast<float>(step);
  delta_time = static_cast<float>(step * time_scale);
  unscaled_time += step;
  game_time += step * time_scale;
  ++frame_count;
}

float Time::DeltaTime() { return Runtime::Current().Clock().delta_time; }
float Time::UnscaledDeltaTime() { return Runtime::Current().Clock().unscaled_delta_time; }
double Time::GameTime() { return Runtime::Current().Clock().game_time; }
double Time::UnscaledTime() { return Runtime::Current().Clock().unscaled_time; }
float Time::TimeScale() { return Runtime::Current().Clock().time_scale; }
void Time::SetTimeScale(float scale) { Runtime::Current().Clock().time_scale = std::max(0.0f, scale); }
uint64_t Time::FrameCount() { return Runtime::Current().Clock().frame_count; }

}  // namespace platform
