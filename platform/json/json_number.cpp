/*
 * Formats numbers as JSON text. FormatShortest lets std::to_chars find the shortest digits that
 * read back to the same value, takes that text apart into digits and a decimal exponent, and lays
 * them out again in fixed or exponent notation. The float and double entry points differ only in
 * the type passed and the digit limit. No state is kept between calls.
 */
#include "platform/json/json_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/runtime/failure.h"

namespace platform {
namespace {

// Digits that read back to the same float or double in any case, and so the
// widest number still written in fixed notation.
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatRoundTripDigits = 9;

template <class Floating>
std::string FormatShortest(Floating value, int roundTripDigits) {
  if (!std::isfinite(value)) {
    throw ProgrammingError(std::string("JSON has no number for ") + (std::isnan(value) ? "NaN"
                                                                     : value > 0       ? "+infinity"
                                                                                       : "-infinity"));
  }
  // Zero compares equal whatever its sign, so the sign bit is what keeps -0.0 apart from 0.0.
  const bool negative = std::signbit(value);
  if (value == 0) return negative ? "-0.0" : "0.0";

  // Shortest round-trip digits in the form d[.ddd]e(+|-)XX.
  char buffer[64];
  // The sign is dropped so that text[0] is a digit. `value` keeps its own type, which is why 0.1f
  // gives 1e-01 and not the longer digits of its double value.
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  if (error != std::errc()) throw ProgrammingError("number formatting failed");
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t exponentAt = text.find('e');

  std::string digits(1, text[0]);
  if (exponentAt > 1) digits.append(text.substr(2, exponentAt - 2));
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string_view exponentText = text.substr(exponentAt + 1);
  // std::from_chars accepts a minus sign but no plus sign.
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  const int digitCount = static_cast<int>(digits.size());
  const int scale = exponent + 1;  // digits before the decimal point
  std::string out;
  if (negative) out += '-';

  // For a double, 1e16 has scale 17 and stays fixed, while 1e17 has scale 18 and becomes 1E+17. At
  // the small end 0.0001 has scale -3 and stays fixed, while 0.00001 becomes 1E-05.
  if (scale > std::max(digitCount, roundTripDigits) || scale < -3) {
    out += digits[0];
    if (digitCount > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
  }
  if (scale <= 0) {
    out += "0.";
    // 0.00012 has digits "12" and scale -3, so three zeros follow the point.
    out.append(static_cast<std::size_t>(-scale), '0');
    out += digits;
  } else if (scale >= digitCount) {
    out += digits;
    // 1500 has digits "15" and scale 4, so two zeros are added before ".0".
    out.append(static_cast<std::size_t>(scale - digitCount), '0');
    out += ".0";
  } else {
    out.append(digits, 0, static_cast<std::size_t>(scale));
    out += '.';
    out.append(digits, static_cast<std::size_t>(scale));
  }
  return out;
}

}  // namespace

std::string FormatJsonDouble(double value) { return FormatShortest(value, kDoubleRoundTripDigits); }

std::string FormatJsonFloat(float value) { return FormatShortest(value, kFloatRoundTripDigits); }

std::string FormatJsonInt(std::int64_t value) { return std::to_string(value); }

}  // namespace platform
