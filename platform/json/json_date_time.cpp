/*
 * Takes a DateTime from a JSON string by way of DateTime::ParseIso8601; a value of another type,
 * or a text that does not parse, throws before `out` is touched.
 */
#include "platform/json/json_date_time.h"

#include <string>

#include "platform/json/json_read.h"

namespace platform {

void ReadJsonValue(const nlohmann::json& value, std::string_view what, DateTime& out) {
  if (!value.is_string()) ThrowJsonTypeError(what, "a date-time string", value);
  const std::string& text = value.get_ref<const std::string&>();
  const std::optional<DateTime> parsed = DateTime::ParseIso8601(text);
  if (!parsed) throw ProgrammingError("JSON \"" + std::string(what) + "\": \"" + text + "\" is not a date-time");
  out = *parsed;
}

}  // namespace platform
