/*
 * Supplies UTC time and zone offsets from either the device or a manually set clock, and works out
 * the offset for a local wall time from offsets that are only known per UTC instant. Callers go
 * through WallClock::Current(), which reads one static pointer that ScopedWallClock swaps and
 * restores. The manual clock stores a UTC instant and an offset, and its setters funnel through
 * one range check.
 */
#include "platform/runtime/wall_clock.h"

#include <chrono>
#include <ctime>
#include <string>

#include "platform/runtime/failure.h"

namespace platform {
namespace {

constexpr int64_t kMaxOffsetTicks = 14 * kTicksPerHour;

// Near either end of the date range a probe a day away would fall outside it; a negative tick
// count becomes 0.
int64_t ClampTicks(int64_t ticks) {
  if (ticks < 0) return 0;
  if (ticks > DateTime::kMaxTicks) return DateTime::kMaxTicks;
  return ticks;
}

// Plain division truncates toward zero; this rounds down, so FloorDiv(-1, 10) is -1 and an instant
// before 1970 lands in the second that contains it.
int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

const WallClock* WallClock::installed_ = nullptr;

// A null pointer stands for the system clock, so nothing has to be installed at startup.
const WallClock& WallClock::Current() { return installed_ != nullptr ? *installed_ : SystemWallClock::Instance(); }

int64_t WallClock::LocalOffsetTicks(int64_t localTicks) const {
  // Offsets a day either side; zones change at most once within that span.
  const int64_t before = UtcOffsetTicks(ClampTicks(localTicks - kTicksPerDay));
  const int64_t after = UtcOffsetTicks(ClampTicks(localTicks + kTicksPerDay));
  if (before == after) return before;
  // An offset fits when the instant it gives for localTicks has that offset.
  const bool beforeFits = UtcOffsetTicks(ClampTicks(localTicks - before)) == before;
  const bool afterFits = UtcOffsetTicks(ClampTicks(localTicks - after)) == after;
  if (beforeFits != afterFits) return beforeFits ? before : after;
  // Both or neither fit around a change. Going from +1 h to +2 h at 02:00, local 02:30 is skipped:
  // each offset gives an instant where the other applies. Going back at 03:00, 02:30 occurs twice
  // and both fit. Either way +1 h is returned.
  return before < after ? before : after;
}

// ---- SystemWallClock ----

int64_t SystemWallClock::UtcTicks() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::floor<Ticks>(sinceEpoch).count();
}

int64_t SystemWallClock::UtcOffsetTicks(int64_t utcTicks) const {
  const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond));
  // localtime_r alone may keep a zone read earlier; tzset follows TZ changes.
  tzset();
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

const SystemWallClock& SystemWallClock::Instance() {
  static const SystemWallClock clock;
  return clock;
}

// ---- ManualWallClock ----

ManualWallClock::ManualWallClock(TimeSpan utcOffset) : ManualWallClock(DateTime(2019, 1, 1), utcOffset) {}

ManualWallClock::ManualWallClock(DateTime localTime, TimeSpan utcOffset) {
  // The offset goes first because SetLocalTime subtracts it to get the UTC instant.
  SetUtcOffset(utcOffset);
  SetLocalTime(localTime);
}

void ManualWallClock::SetLocalTime(DateTime localTime) { SetUtcTicksChecked(localTime.Ticks() - offsetTicks_); }

void ManualWallClock::SetUtcTime(DateTime utcTime) { SetUtcTicksChecked(utcTime.Ticks()); }

void ManualWallClock::SetUtcOffset(TimeSpan utcOffset) {
  if (utcOffset.Ticks() < -kMaxOffsetTicks || utcOffset.Ticks() > kMaxOffsetTicks) {
    throw ProgrammingError("ManualWallClock: UTC offset of " + std::to_string(utcOffset.TotalMinutes()) +
                           " minutes beyond 14 hours");
  }
  offsetTicks_ = utcOffset.Ticks();
}

void ManualWallClock::Advance(TimeSpan span) {
  // The clock stays inside the date range, so adding a span cannot overflow
  // unless the span itself is near the int64 limit.
  if (span.Ticks() > DateTime::kMaxTicks || span.Ticks() < -DateTime::kMaxTicks) {
    throw ProgrammingError("ManualWallClock: advance leaves the date range");
  }
  // The limit above only rules out overflow in this sum; the range of the result is checked in the
  // call.
  SetUtcTicksChecked(utcTicks_ + span.Ticks());
}

void ManualWallClock::SetUtcTicksChecked(int64_t utcTicks) {
  if (utcTicks < 0 || utcTicks > DateTime::kMaxTicks) {
    throw ProgrammingError("ManualWallClock: time outside the date range");
  }
  utcTicks_ = utcTicks;
}

// ---- ScopedWallClock ----

ScopedWallClock::ScopedWallClock(const WallClock& clock) : previous_(WallClock::installed_) {
  WallClock::installed_ = &clock;
}

// Scopes must end in reverse order of creation, or a pointer to an already replaced clock is put
// back.
ScopedWallClock::~ScopedWallClock() { WallClock::installed_ = previous_; }

}  // namespace platform
