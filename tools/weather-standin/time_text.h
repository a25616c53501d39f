#pragma once
// The date and time forms the answers use ("2024-05-10", "2024-05-10 14:00:00").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/date_time.h"

namespace weatherstandin {

std::string DateText(const platform::DateTime& time);      // yyyy-MM-dd
std::string DateTimeText(const platform::DateTime& time);  // yyyy-MM-dd HH:mm:ss

// Reads "yyyy-MM-dd HH:mm:ss" (or with "T" between date and time) as local
// time; nothing when the text is not such a time.
std::optional<platform::DateTime> ParseDateTimeText(std::string_view text);

// Milliseconds since the Unix epoch of a local wall time.
int64_t UnixMilliseconds(const platform::DateTime& localTime);

}  // namespace weatherstandin
