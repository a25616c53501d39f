#include "weather/retry_backoff.h"

#include <algorithm>
#include <cmath>

namespace game {

double RetryDelaySeconds(int failuresInARow, double capSeconds, double unitRandom) {
  if (failuresInARow <= 1) return 1.0;
  // Past 2^10 s every cap a setting allows is reached anyway.
  const double doubled = std::min(capSeconds, std::ldexp(1.0, std::min(failuresInARow - 1, 10)));
  return std::max(1.0, doubled * (1.0 - 0.25 * unitRandom));
}

}  // namespace game
