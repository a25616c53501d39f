#pragma once
// Date-times in JSON records: a string in the ISO 8601 forms of
// DateTime::ToIso8601. Include it where a record read with json_read.h has
// a DateTime field; argument-dependent lookup then finds this reader.

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/runtime/date_time.h"

namespace platform {

// Throws ProgrammingError naming `what` unless `value` is such a string.
void ReadJsonValue(const nlohmann::json& value, std::string_view what, DateTime& out);

}  // namespace platform
