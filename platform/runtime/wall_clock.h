#pragma once
// The wall clock that DateTime::Now() and local-time conversions read.
//
// The system clock is installed by default; a test installs a ManualWallClock
// with ScopedWallClock to fix the time and the time zone. Everything runs on
// the main thread, so installing takes no lock.

#include <cstdint>

#include "platform/runtime/date_time.h"

namespace platform {

class WallClock {
 public:
  virtual ~WallClock() = default;

  // Current time in DateTime ticks, UTC.
  virtual int64_t UtcTicks() const = 0;
  // Offset of local time from UTC (local - UTC) at the given UTC instant.
  virtual int64_t UtcOffsetTicks(int64_t utcTicks) const = 0;

  // Offset in force at a local wall time. A time skipped by a forward
  // change and a time repeated by a backward change both take the smaller
  // (standard) of the two offsets around the change.
  int64_t LocalOffsetTicks(int64_t localTicks) const;

  // The installed clock.
  static const WallClock& Current();

 private:
  friend class ScopedWallClock;
  static const WallClock* installed_;
};

// The device clock and the process's time zone (TZ), daylight saving aware.
class SystemWallClock final : public WallClock {
 public:
  int64_t UtcTicks() const override;
  int64_t UtcOffsetTicks(int64_t utcTicks) const override;

  static const SystemWallClock& Instance();
};

// A clock that only moves when told, in a zone of one fixed offset.
class ManualWallClock final : public WallClock {
 public:
  // Starts at 2019-01-01T00:00:00 local time.
  explicit ManualWallClock(TimeSpan utcOffset = TimeSpan::Zero());
  ManualWallClock(DateTime localTime, TimeSpan utcOffset);

  // The fields of the value are taken as local / UTC time whatever its kind.
  void SetLocalTime(DateTime localTime);
  void SetUtcTime(DateTime utcTime);
  // Keeps the instant, so the local time moves with the offset.
  // Offsets beyond +-14:00 throw ProgrammingError.
  void SetUtcOffset(TimeSpan utcOffset);
  // Throws ProgrammingError when the time would leave the DateTime range.
  void Advance(TimeSpan span);

  TimeSpan UtcOffset() const { return TimeSpan(offsetTicks_); }

  int64_t UtcTicks() const override { return utcTicks_; }
  int64_t UtcOffsetTicks(int64_t) const override { return offsetTicks_; }

 private:
  void SetUtcTicksChecked(int64_t utcTicks);

  int64_t utcTicks_ = 0;
  int64_t offsetTicks_ = 0;
};

// Installs a clock for the lifetime of the object and then puts back the one
// installed before. The clock must outlive the scope.
class ScopedWallClock {
 public:
  explicit ScopedWallClock(const WallClock& clock);
  ~ScopedWallClock();
  ScopedWallClock(const ScopedWallClock&) = delete;
  ScopedWallClock& operator=(const ScopedWallClock&) = delete;

 private:
  const WallClock* previous_;
};

}  // namespace platform
