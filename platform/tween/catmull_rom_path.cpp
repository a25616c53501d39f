/*
 * Builds a curve through the given points and finds positions on it by distance. The constructor
 * samples every segment and stores the running length in lengths_; At searches that table to turn
 * a length into a segment and a local u, which SegmentPoint evaluates. The table must stay in step
 * with points_, so both are set once, at construction.
 */
#include "platform/tween/catmull_rom_path.h"

#include <algorithm>

#include "platform/runtime/failure.h"

namespace platform {
namespace {

// Enough samples that the speed along a game's short paths looks even.
constexpr size_t kSamplesPerSegment = 16;

}  // namespace

CatmullRomPath::CatmullRomPath(std::vector<Vec2> points) : points_(std::move(points)) {
  if (points_.empty()) throw ProgrammingError("a path needs at least one point");
  // A single point leaves lengths_ empty, so Length is 0 and At returns that point.
  if (points_.size() < 2) return;
  const size_t segments = points_.size() - 1;
  lengths_.reserve(segments * kSamplesPerSegment + 1);
  lengths_.push_back(0);
  Vec2 previous = points_.front();
  for (size_t segment = 0; segment < segments; ++segment) {
    for (size_t step = 1; step <= kSamplesPerSegment; ++step) {
      const Vec2 point = SegmentPoint(segment, static_cast<float>(step) / kSamplesPerSegment);
      // Lengths are sums of straight chords between samples; three points give 2 segments and 33
      // entries.
      lengths_.push_back(lengths_.back() + (point - previous).Length());
      previous = point;
    }
  }
}

Vec2 CatmullRomPath::SegmentPoint(size_t segment, float u) const {
  const size_t last = points_.size() - 1;
  const Vec2 p1 = points_[segment];
  // Callers must keep segment below the last point's index.
  const Vec2 p2 = points_[segment + 1];
  // Beyond the ends the curve continues straight, as if mirrored points lay there.
  const Vec2 p0 = segment > 0 ? points_[segment - 1] : p1 + (p1 - p2);
  const Vec2 p3 = segment + 1 < last ? points_[segment + 2] : p2 + (p2 - p1);
  const float u2 = u * u;
  const float u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vec2 CatmullRomPath::At(float fraction) const {
  if (points_.size() < 2) return points_.front();
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  if (fraction == 1) return points_.back();
  const size_t segments = points_.size() - 1;
  const float total = Length();
  float samples_along = 0;
  // All samples coincide, so there is no length to divide by and the walk goes by sample number.
  if (total <= 0) {
    samples_along = fraction * static_cast<float>(segments * kSamplesPerSegment);
  } else {
    const float wanted = fraction * total;
    const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), wanted);
    // Sample k is the last one not beyond the wanted length. With lengths 0, 2, 4 and 3 wanted,
    // upper is index 2, k is 1, within is 0.5 and samples_along 1.5.
    const size_t k = static_cast<size_t>(std::max<std::ptrdiff_t>(upper - lengths_.begin(), 1)) - 1;
    const float span = k + 1 < lengths_.size() ? lengths_[k + 1] - lengths_[k] : 0;
    const float within = span > 0 ? (wanted - lengths_[k]) / span : 0;
    samples_along = static_cast<float>(k) + within;
  }
  const float segments_along = samples_along / kSamplesPerSegment;
  // Landing on the very last sample would name a segment past the end; the cap keeps the last
  // segment, with u at 1.
  const size_t segment = std::min(static_cast<size_t>(segments_along), segments - 1);
  return SegmentPoint(segment, segments_along - static_cast<float>(segment));
}

}  // namespace platform
