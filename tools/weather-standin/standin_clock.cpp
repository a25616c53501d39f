/*
 * Keeps an optional frozen time behind a mutex, so request threads can read the clock while
 * another freezes or releases it.
 */
#include "tools/weather-standin/standin_clock.h"

namespace weatherstandin {

platform::DateTime StandinClock::Now() const {
  std::lock_guard lock(mutex_);
  // A frozen clock does not tick: the same value comes back until Release or another Freeze.
  if (frozen_) return *frozen_;
  return platform::DateTime::Now();
}

void StandinClock::Freeze(const platform::DateTime& localTime) {
  std::lock_guard lock(mutex_);
  frozen_ = platform::DateTime::SpecifyKind(localTime, platform::DateTimeKind::Local);
}

void StandinClock::Release() {
  std::lock_guard lock(mutex_);
  frozen_.reset();
}

bool StandinClock::Frozen() const {
  std::lock_guard lock(mutex_);
  return frozen_.has_value();
}

}  // namespace weatherstandin
