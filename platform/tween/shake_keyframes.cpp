/*
 * Builds a shake as a list of swing end times and offsets, then reads it back by linear
 * interpolation. Draw uses up its random numbers at once, so At gives the same offset for the same
 * progress however often it is asked.
 */
#include "platform/tween/shake_keyframes.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/random.h"

namespace platform {

ShakeKeyframes ShakeKeyframes::Draw(const ShakeSettings& settings) {
  // The small bias keeps 10 x 0.7 s at seven swings despite float rounding.
  const int swings = std::max(2, static_cast<int>(static_cast<float>(settings.vibrato) * settings.duration + 1e-4f));
  const float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
  ShakeKeyframes keys;
  keys.times_.reserve(swings);
  keys.offsets_.reserve(swings);

  float total = 0;
  for (int i = 0; i < swings; ++i) {
    // With fade out and three swings the running totals are 1, 3 and 6, which become 1/6, 1/2 and
    // 1 after the division.
    total += settings.fade_out ? static_cast<float>(i + 1) : 1.0f;
    keys.times_.push_back(total);
  }
  for (float& time : keys.times_) time /= total;
  keys.times_.back() = 1;

  float scale = 1;
  const float decay = 1.0f / static_cast<float>(swings);
  float angle = Random::Range(0.0f, 360.0f);
  // One swing fewer than the times, as the closing zero offset fills the last place. With three
  // fading swings the scales are 1 and 2/3.
  for (int i = 0; i < swings - 1; ++i) {
    if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
    const float radians = angle * 3.14159265358979f / 180.0f;
    keys.offsets_.push_back(Vec2{std::cos(radians) * settings.strength.x, std::sin(radians) * settings.strength.y} *
                            scale);
    if (settings.fade_out) scale -= decay;
  }
  keys.offsets_.push_back({0, 0});
  return keys;
}

Vec2 ShakeKeyframes::At(float progress) const {
  progress = std::clamp(progress, 0.0f, 1.0f);
  float previous_time = 0;
  Vec2 previous{0, 0};
  for (size_t i = 0; i < times_.size(); ++i) {
    if (progress <= times_[i]) {
      const float span = times_[i] - previous_time;
      const float t = span > 0 ? (progress - previous_time) / span : 1;
      return previous + (offsets_[i] - previous) * t;
    }
    previous_time = times_[i];
    previous = offsets_[i];
  }
  return offsets_.back();
}

}  // namespace platform
