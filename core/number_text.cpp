#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <type_traits>

#include "platform/runtime/failure.h"

namespace game {
namespace {

[[noreturn]] void ThrowMalformed(std::string_view kind, std::string_view text) {
  throw platform::ProgrammingError("malformed " + std::string(kind) + " text \"" + std::string(text) + "\"");
}

// from_chars also reads "inf", "nan" and "infinity"; a table number never
// spells them, so the text must start with a digit or a point after its sign.
bool StartsLikeDecimal(std::string_view text) {
  std::size_t at = (!text.empty() && text.front() == '-') ? 1 : 0;
  if (at >= text.size()) return false;
  const char first = text[at];
  return (first >= '0' && first <= '9') || first == '.';
}

template <class Number>
Number ParseWhole(std::string_view text, std::string_view kind) {
  if constexpr (std::is_floating_point_v<Number>) {
    if (!StartsLikeDecimal(text)) ThrowMalformed(kind, text);
  }
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end) ThrowMalformed(kind, text);
  return value;
}

}  // namespace

double ParseDouble(std::string_view text) { return ParseWhole<double>(text, "number"); }

float ParseFloat(std::string_view text) { return ParseWhole<float>(text, "number"); }

std::int32_t ParseInt32(std::string_view text) { return ParseWhole<std::int32_t>(text, "integer"); }

}  // namespace game
