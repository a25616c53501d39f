/*
 * Walks the text once from left to right and swaps the ten-character date for the shorter key in
 * place.
 */
#include "weather/life_date_rewrite.h"

#include <cstdio>

namespace game {

std::string RewriteLifeDate(std::string text, const platform::DateTime& today) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", today.Year(), today.Month(), today.Day());
  const std::string_view needle(date);
  constexpr std::string_view kKey = "Date";
  // The next search starts behind the inserted key, not behind the old date's length.
  for (std::size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + kKey.size())) {
    text.replace(at, needle.size(), kKey);
  }
  return text;
}

}  // namespace game
