#pragma once
// A random source for tests that hands out a fixed list of values in order
// and fails the test's operation when more draws are made than scripted.

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "platform/runtime/random.h"

namespace platform {

class ScriptedRandomSource final : public platform::RandomSource {
 public:
  // Each value in [0, 1); see RandomSource for how a draw maps it.
  ScriptedRandomSource(std::initializer_list<double> values) : values_(values) {}

  double NextDouble() override {
    if (next_ == values_.size()) throw std::logic_error("scripted random source is exhausted");
    return values_[next_++];
  }

  std::size_t Drawn() const { return next_; }

  // The scripted value that makes Random::Range(min, max) return `result`.
  static double ForRange(int result, int minInclusive, int maxExclusive) {
    return (static_cast<double>(result) - minInclusive + 0.5) / (static_cast<double>(maxExclusive) - minInclusive);
  }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

}  // namespace platform
