/*
 * Turns table texts into numbers by trimming blanks, dropping one plus sign and requiring
 * std::from_chars to consume all that is left.
 */
#include "core/tables/table_numbers.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// from_chars takes a minus sign but not a plus sign.
std::string_view DropPlusSign(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // Without this, "+-5" would parse as -5. The empty result makes ParseWhole fail instead.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return {};
  }
  return text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  text = DropPlusSign(TrimBlanks(text));
  if (text.empty()) return std::nullopt;
  Number value{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12a" stops before the end and is refused; a value too large for Number sets `error`.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseTableInt32(std::string_view text) { return ParseWhole<std::int32_t>(text); }

std::optional<float> ParseTableFloat(std::string_view text) {
  auto value = ParseWhole<float>(text);
  // from_chars also reads "inf" and "nan" as floats, so those texts are turned away here.
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace game
