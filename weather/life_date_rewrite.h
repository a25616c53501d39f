#pragma once
// The life-index answer keys its indices by date ("2025-01-31": [...]).
// Renaming today's date to "Date" lets the fixed record field LifeDetail.Date
// hold today's indices.

#include <string>

#include "platform/runtime/date_time.h"

namespace game {

// Every occurrence of `today` written yyyy-MM-dd becomes "Date", values such
// as update times included.
std::string RewriteLifeDate(std::string text, const platform::DateTime& today);

}  // namespace game
