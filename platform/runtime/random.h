#pragma once
// Random draws for the game, from one replaceable source.
//
// By default the draws come from a Mersenne Twister seeded once per run from
// the device; Seed() makes a run repeatable. A test installs its own source
// with ScopedRandomSource to decide each draw. Main thread only.

#include <cstdint>
#include <random>

namespace platform {

// Produces uniform doubles in [0, 1). Every draw of Random takes exactly one
// value from the source, so a scripted source decides draws one for one:
// Range(min, max) gives min + floor(u * (max - min)), Value() gives u as a
// float, Range(min, max) for floats interpolates from min to max by Value().
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double NextDouble() = 0;
};

// The built-in source: std::mt19937_64, 53 bits per draw.
class EngineRandomSource final : public RandomSource {
 public:
  explicit EngineRandomSource(uint64_t seed) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }
  double NextDouble() override;

 private:
  std::mt19937_64 engine_;
};

class Random {
 public:
  // Restarts the built-in source; a run with the same seed repeats its draws.
  static void Seed(uint32_t seed);

  // An integer in [minInclusive, maxExclusive); minInclusive when the range
  // is empty (maxExclusive <= minInclusive).
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive], both ends reachable.
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1], both ends reachable.
  static float Value();
  // A double in [0, 1).
  static double NextDouble();

  // The installed source (the built-in one unless a test installed another).
  static RandomSource& Source();

 private:
  friend class ScopedRandomSource;
  static RandomSource* installed_;
};

// Installs a source for the lifetime of the object, then puts back the one
// installed before. The source must outlive the scope.
class ScopedRandomSource {
 public:
  explicit ScopedRandomSource(RandomSource& source);
  ~ScopedRandomSource();
  ScopedRandomSource(const ScopedRandomSource&) = delete;
  ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

 private:
  RandomSource* previous_;
};

}  // namespace platform
