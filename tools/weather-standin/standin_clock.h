#pragma once
// The service's idea of now: the local wall clock, or a frozen time set by a
// test so that its answers match the test's injected clock.

#include <mutex>
#include <optional>

#include "platform/runtime/date_time.h"

namespace weatherstandin {

class StandinClock {
 public:
  platform::DateTime Now() const;
  void Freeze(const platform::DateTime& localTime);
  void Release();
  bool Frozen() const;

 private:
  mutable std::mutex mutex_;
  std::optional<platform::DateTime> frozen_;
};

}  // namespace weatherstandin
