#include "platform/runtime/random.h"

#include <cmath>
#include <string>

#include "platform/runtime/failure.h"

namespace platform {
namespace {

EngineRandomSource& Builtin() {
  static EngineRandomSource source([] {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
  }());
  return source;
}

// One draw from the installed source, checked so that a faulty source
// cannot push a result outside its range.
double Draw() {
  const double u = Random::Source().NextDouble();
  if (!(u >= 0.0 && u < 1.0)) {
    throw ProgrammingError("random source gave " + std::to_string(u) + ", outside [0, 1)");
  }
  return u;
}

}  // namespace

RandomSource* Random::installed_ = nullptr;

double EngineRandomSource::NextDouble() {
  // The top 53 bits fill a double's mantissa exactly.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void Random::Seed(uint32_t seed) { Builtin().Seed(seed); }

RandomSource& Random::Source() { return installed_ != nullptr ? *installed_ : Builtin(); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const int64_t span = static_cast<int64_t>(maxExclusive) - minInclusive;
  int64_t step = static_cast<int64_t>(std::floor(Draw() * static_cast<double>(span)));
  // u * span can round up to span itself when span is near 2^32.
  if (step >= span) step = span - 1;
  return static_cast<int>(minInclusive + step);
}

float Random::Range(float minInclusive, float maxInclusive) { return std::lerp(minInclusive, maxInclusive, Value()); }

// The nearest float of u; draws just below 1 round to 1.
float Random::Value() { return static_cast<float>(Draw()); }

double Random::NextDouble() { return Draw(); }

ScopedRandomSource::ScopedRandomSource(RandomSource& source) : previous_(Random::installed_) {
  Random::installed_ = &source;
}

ScopedRandomSource::~ScopedRandomSource() { Random::installed_ = previous_; }

}  // namespace platform
