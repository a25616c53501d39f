// The wait before a failed weather query is asked again.

#include "weather/retry_backoff.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(WeatherRetryBackoff, OneSecondFirstThenDoublingLessAQuarterAtMostUpToTheCap) {
  struct Case {
    int failures;
    double cap;
    double unitRandom;
    double seconds;
  };
  const std::vector<Case> cases = {
      {1, 60, 0.0, 1.0},   {1, 60, 0.99, 1.0},  // the first retry is always one second later
      {2, 60, 0.0, 2.0},   {2, 60, 0.5, 1.75},    {3, 60, 0.0, 4.0},  {3, 60, 1.0, 3.0},
      {6, 60, 0.0, 32.0},  {7, 60, 0.0, 60.0},    {7, 60, 1.0, 45.0},  // capped, then the jitter
      {40, 60, 0.0, 60.0}, {1000, 60, 0.5, 52.5},                      // no overflow however long it lasts
      {5, 1, 1.0, 1.0},                                                // never below one second
  };
  for (const Case& each : cases) {
    EXPECT_DOUBLE_EQ(RetryDelaySeconds(each.failures, each.cap, each.unitRandom), each.seconds)
        << each.failures << " failures, cap " << each.cap << ", random " << each.unitRandom;
  }
}

}  // namespace
}  // namespace game
