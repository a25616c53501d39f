#pragma once
// Draws that depend only on their seed. Every figure of an answer is drawn
// from a seed made of the city id, the date and what is being drawn, so the
// same question gets the same answer from any run of the service.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace weatherstandin {

// FNV-1a over the bytes of the text.
uint64_t HashText(std::string_view text);

// Folds the parts into one well-mixed seed (order matters).
uint64_t CombineSeed(std::initializer_list<uint64_t> parts);

// Smooth noise in [-1, 1] along one axis: random values at whole positions,
// joined by cosine curves, so neighbouring days or hours move together.
double SmoothNoise(uint64_t seed, double position);

class SeededDraws {
 public:
  explicit SeededDraws(uint64_t seed) : state_(seed) {}

  double Unit();                            // [0, 1)
  double Between(double low, double high);  // [low, high)
  int IntBetween(int low, int high);        // [low, high], both included
  bool Chance(double probability);
  // An index drawn in proportion to the weights; weights must not all be zero.
  std::size_t Weighted(std::span<const double> weights);

 private:
  uint64_t Next();
  uint64_t state_;
};

}  // namespace weatherstandin
