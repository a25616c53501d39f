#pragma once
// Reading an answer text (weather or IP location) into its record.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/json/json_read.h"

namespace game {

// The record, or nothing when the text is not JSON, not an object, or has a
// member of the wrong type; `error` then says why.
template <class Record>
std::optional<Record> TryParseAnswerText(std::string_view text, std::string_view what, std::string& error) {
  try {
    Record record{};
    platform::ReadJsonValue(nlohmann::json::parse(text), what, record);
    return record;
  } catch (const nlohmann::json::exception& failure) {
    error = failure.what();
  } catch (const platform::ProgrammingError& failure) {
    error = failure.what();
  }
  return std::nullopt;
}

}  // namespace game
