/*
 * Overloads PrintTo in the namespace of the printed types, where GoogleTest finds it by
 * argument-dependent lookup.
 */
#pragma once
// Readable GoogleTest output for calendar values.

#include <ostream>

#include "platform/runtime/date_time.h"

namespace platform {

inline void PrintTo(const DateTime& value, std::ostream* out) {
  // Indexed by the kind's numeric value, so the order must follow DateTimeKind.
  static const char* const kKinds[] = {"Unspecified", "Local", "Utc"};
  *out << DateTime::SpecifyKind(value, DateTimeKind::Unspecified).ToIso8601() << " ("
       << kKinds[static_cast<int>(value.Kind())] << ")";
}

inline void PrintTo(const TimeSpan& value, std::ostream* out) { *out << value.Ticks() << " ticks"; }

}  // namespace platform
