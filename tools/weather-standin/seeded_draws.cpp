/*
 * Produces repeatable pseudo-random numbers from a seed, with no global state. HashText and
 * CombineSeed turn texts and numbers into a seed; SeededDraws then steps its own counter and mixes
 * it for each draw, while SmoothNoise needs only a seed and a position. The order and number of
 * draws are part of the result: an extra draw changes those after it.
 */
#include "tools/weather-standin/seeded_draws.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace weatherstandin {
namespace {

// The splitmix64 finaliser: every input bit reaches every output bit.
uint64_t Mix(uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and 1 is never reached.
double UnitOf(uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

}  // namespace

uint64_t HashText(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

uint64_t CombineSeed(std::initializer_list<uint64_t> parts) {
  uint64_t seed = 0x6a09e667f3bcc909ULL;
  for (uint64_t part : parts) seed = Mix(seed ^ Mix(part));
  return seed;
}

double SmoothNoise(uint64_t seed, double position) {
  const double knot = std::floor(position);
  const double along = position - knot;
  const auto index = static_cast<int64_t>(knot);
  const double before = UnitOf(CombineSeed({seed, static_cast<uint64_t>(index)})) * 2 - 1;
  const double after = UnitOf(CombineSeed({seed, static_cast<uint64_t>(index + 1)})) * 2 - 1;
  // At position 2.25 along is 0.25 and blend is (1 - cos 45°) / 2, about 0.146, so the result is
  // still close to before.
  const double blend = (1 - std::cos(along * std::numbers::pi)) / 2;
  return before + (after - before) * blend;
}

uint64_t SeededDraws::Next() {
  state_ += 0x9e3779b97f4a7c15ULL;
  return Mix(state_);
}

double SeededDraws::Unit() { return UnitOf(Next()); }

double SeededDraws::Between(double low, double high) { return low + (high - low) * Unit(); }

int SeededDraws::IntBetween(int low, int high) {
  if (high < low) throw std::logic_error("IntBetween: empty range");
  // Widened to 64 bits because the span of a wide int range overflows int; from 3 to 5 it is 3,
  // giving 3, 4 or 5.
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(high) - low + 1);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

bool SeededDraws::Chance(double probability) { return Unit() < probability; }

std::size_t SeededDraws::Weighted(std::span<const double> weights) {
  double total = 0;
  for (double weight : weights) total += weight > 0 ? weight : 0;
  if (total <= 0) throw std::logic_error("Weighted: no positive weight");
  double point = Unit() * total;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    // With weights 1, 0, 3 and a point of 2, index 0 takes 1 off, index 1 is skipped and index 2
    // wins since 1 < 3.
    if (point < weights[i]) return i;
    point -= weights[i];
  }
  // Rounding can leave the point at the very end: the last positive weight.
  for (std::size_t i = weights.size(); i-- > 0;) {
    if (weights[i] > 0) return i;
  }
  return 0;
}

}  // namespace weatherstandin
