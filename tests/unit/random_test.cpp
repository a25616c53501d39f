/*
 * Checks the integer, float and double draws of Random, both from the seeded built-in generator
 * and from scripted values. Each draw takes one number from 0 up to but not including 1 from the
 * current source and maps it to the requested range. That source is shared state:
 * ScopedRandomSource replaces it for a scope and then puts the former one back. Tests that draw
 * from the built-in generator seed it first, so their results do not depend on which tests ran
 * before.
 */
#include "platform/runtime/random.h"

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"
#include "support/scripted_random_source.h"

namespace platform {
namespace {

// Interleaves all four kinds of draw, 200 numbers in total, so a repeat must agree across kinds
// and not just within one. It seeds on entry, which makes the order of the two calls in a
// comparison irrelevant.
std::vector<double> MixedDraws(uint32_t seed) {
  Random::Seed(seed);
  std::vector<double> draws;
  for (int i = 0; i < 50; ++i) {
    draws.push_back(Random::Range(0, 1000));
    draws.push_back(Random::Range(0.5f, 0.6f));
    draws.push_back(Random::Value());
    draws.push_back(Random::NextDouble());
  }
  return draws;
}

TEST(Random, TheSameSeedRepeatsTheDraws) {
  EXPECT_EQ(MixedDraws(42), MixedDraws(42));
  EXPECT_NE(MixedDraws(42), MixedDraws(43));
}

TEST(Random, IntegerRangesExcludeTheirMaximumAndReachEveryValue) {
  Random::Seed(7);
  struct Case {
    int min, max;
  };
  for (const Case& c : {Case{-3, 4}, Case{1, 98}, Case{0, 2}, Case{-140, 140}}) {
    std::set<int> seen;
    // The widest range has 280 values, so each is expected about 71 times in 20,000 draws. The
    // fixed seed keeps the outcome the same on every run.
    for (int i = 0; i < 20'000; ++i) {
      const int value = Random::Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LT(value, c.max);
      seen.insert(value);
    }
    // The asserts above rule out values outside the range, so the count alone proves that each one
    // was reached: -3 to 4 must give 7.
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << " .. " << c.max;
  }
}

TEST(Random, EmptyIntegerRangesGiveTheMinimumWithoutDrawing) {
  // An empty script has nothing to give, so a draw would throw as well as show up in Drawn().
  ScriptedRandomSource none({});
  ScopedRandomSource installed(none);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(none.Drawn(), 0u);
}

TEST(Random, FloatDrawsStayInsideTheirClosedRanges) {
  Random::Seed(11);
  struct Case {
    float min, max;
  };
  for (const Case& c : {Case{0.5f, 0.6f}, Case{0.03f, 0.05f}, Case{0.01f, 0.03f}, Case{-1.0f, 1.0f}}) {
    for (int i = 0; i < 10'000; ++i) {
      const float value = Random::Range(c.min, c.max);
      ASSERT_GE(value, c.min);
      ASSERT_LE(value, c.max);
    }
  }
  for (int i = 0; i < 10'000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    const double d = Random::NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
}

TEST(Random, AScriptedSourceDecidesEachDraw) {
  // The largest double below 1 probes the upper end. In Range(1, 98) it gives 1 + floor(96.99…) =
  // 97, while converted to float it rounds to exactly 1, so float draws can reach their maximum.
  const double justBelowOne = std::nextafter(1.0, 0.0);
  // The values are consumed in order, so this list must stay in step with the calls below.
  ScriptedRandomSource script({
      0.0, justBelowOne,                              // Range(1, 98)
      ScriptedRandomSource::ForRange(50, 1, 98),      // Range(1, 98)
      ScriptedRandomSource::ForRange(-1, -140, 140),  // Range(-140, 140)
      justBelowOne,                                   // Range(INT_MIN, INT_MAX)
      0.0, justBelowOne, 0.25,                        // Value()
      0.0, justBelowOne, 0.5,                         // Range(0.5f, 0.6f)
      0.375,                                          // NextDouble()
  });
  ScopedRandomSource installed(script);

  EXPECT_EQ(Random::Range(1, 98), 1);
  EXPECT_EQ(Random::Range(1, 98), 97);
  EXPECT_EQ(Random::Range(1, 98), 50);
  EXPECT_EQ(Random::Range(-140, 140), -1);
  // The width of this range, 4294967295, does not fit in an int, so the mapping has to be done in
  // a wider type.
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(Random::Value(), 0.0f);
  EXPECT_EQ(Random::Value(), 1.0f);
  EXPECT_EQ(Random::Value(), 0.25f);
  EXPECT_EQ(Random::Range(0.5f, 0.6f), 0.5f);
  EXPECT_EQ(Random::Range(0.5f, 0.6f), 0.6f);
  EXPECT_NEAR(Random::Range(0.5f, 0.6f), 0.55f, 1e-6f);
  EXPECT_EQ(Random::NextDouble(), 0.375);
  EXPECT_EQ(script.Drawn(), 12u);
  // The twelve values are used up, so a thirteenth draw must throw instead of repeating one.
  EXPECT_THROW(Random::NextDouble(), std::logic_error);
}

TEST(Random, ASourceValueOutsideTheUnitIntervalIsAProgrammingError) {
  // 1.0 is refused because the interval is half open. NaN compares false with every bound, so a
  // check of the form "below 0 or at least 1" would let it through.
  for (double bad : {1.0, -0.001, 2.5, std::numeric_limits<double>::quiet_NaN()}) {
    ScriptedRandomSource script({bad});
    ScopedRandomSource installed(script);
    EXPECT_THROW(Random::Range(0, 10), ProgrammingError) << bad;
  }
}

TEST(ScopedRandomSource, RestoresTheBuiltInSource) {
  RandomSource* builtIn = &Random::Source();
  {
    ScriptedRandomSource script({0.5});
    // Declared after the script, so it is destroyed first and the former source is back before the
    // script goes away.
    ScopedRandomSource installed(script);
    EXPECT_EQ(&Random::Source(), &script);
  }
  EXPECT_EQ(&Random::Source(), builtIn);
}

}  // namespace
}  // namespace platform
