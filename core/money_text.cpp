#include "core/money_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/number_text.h"
#include "platform/runtime/failure.h"

namespace game {
namespace {

struct LadderRow {
  double below;  // the row holds amounts strictly below this bound
  double scale;
  const char* suffix;
};

// Bounds from B upward are powers of ten rounded to single precision and
// compared as doubles; the scales are the double powers of ten.
constexpr std::array<LadderRow, 8> kLadder{{
    {1e6, 0.001, "K"},
    {1e9, 1e-6, "M"},
    {static_cast<double>(1e12f), 1e-9, "B"},
    {static_cast<double>(1e15f), 1e-12, "T"},
    {static_cast<double>(1e18f), 1e-15, "P"},
    {static_cast<double>(1e21f), 1e-18, "E"},
    {static_cast<double>(1e24f), 1e-21, "Z"},
    {std::numeric_limits<double>::infinity(), 1e-24, "Y"},
}};

struct SuffixMultiplier {
  char suffix;
  double multiplier;
};

// Checked in this order; from T on the multipliers are the same single
// precision values as the ladder's bounds.
constexpr std::array<SuffixMultiplier, 8> kMultipliers{{
    {'K', 1000.0},
    {'M', 1e6},
    {'B', 1e9},
    {'T', static_cast<double>(1e12f)},
    {'P', static_cast<double>(1e15f)},
    {'E', static_cast<double>(1e18f)},
    {'Z', static_cast<double>(1e21f)},
    {'Y', static_cast<double>(1e24f)},
}};

constexpr int kSignificantDigits = 15;

}  // namespace

std::string FormatTwoDecimals(double value) {
  if (!std::isfinite(value)) {
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
  }
  // "d.dddddddddddddde±x": the 15 significant digits and the decimal exponent.
  std::array<char, 32> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                     std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
  const std::size_t exponentAt = text.find('e');
  std::string digits;
  digits += text[0];
  digits.append(text.substr(2, exponentAt - 2));
  std::string_view exponentText = text.substr(exponentAt + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  int exponent = 0;
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  // Digits from the leading one down to the hundredths; the next digit decides.
  const int kept = exponent + 3;
  std::string hundredths;  // the value times 100, as decimal digits
  bool roundUp = false;
  if (kept >= 0) {
    const auto keptCount = static_cast<std::size_t>(kept);
    hundredths = digits.substr(0, std::min(keptCount, digits.size()));
    if (keptCount > digits.size()) hundredths.append(keptCount - digits.size(), '0');
    roundUp = keptCount < digits.size() && digits[keptCount] >= '5';
  }
  if (roundUp) {
    std::size_t at = hundredths.size();
    while (at > 0 && hundredths[at - 1] == '9') hundredths[--at] = '0';
    if (at == 0) {
      hundredths.insert(hundredths.begin(), '1');
    } else {
      ++hundredths[at - 1];
    }
  }
  if (hundredths.size() < 3) hundredths.insert(0, 3 - hundredths.size(), '0');

  const bool zero = hundredths.find_first_not_of('0') == std::string::npos;
  std::string result = (value < 0 && !zero) ? "-" : "";
  result.append(hundredths, 0, hundredths.size() - 2);
  result += '.';
  result.append(hundredths, hundredths.size() - 2, 2);
  return result;
}

std::string GetString(double money) {
  if (money < 1000) {
    // Integral means equal to its truncation to a 32-bit integer, so amounts
    // below that range keep the two-decimal form.
    constexpr double kInt32Min = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    if (money >= kInt32Min && money == std::trunc(money)) {
      return std::to_string(static_cast<std::int32_t>(money));
    }
    return FormatTwoDecimals(money);
  }
  for (const LadderRow& row : kLadder) {
    if (money < row.below) return FormatTwoDecimals(money * row.scale) + row.suffix;
  }
  // Only infinity and NaN pass every bound; they read as the last row.
  return FormatTwoDecimals(money * kLadder.back().scale) + kLadder.back().suffix;
}

double GetDouble(std::string_view money) {
  double multiplier = 1.0;
  std::string_view number = money;
  for (const SuffixMultiplier& entry : kMultipliers) {
    if (money.find(entry.suffix) != std::string_view::npos) {
      // The suffix is taken to be the last character, wherever it was found.
      multiplier = entry.multiplier;
      number.remove_suffix(1);
      break;
    }
  }
  try {
    return ParseDouble(number) * multiplier;
  } catch (const platform::ProgrammingError&) {
    throw platform::ProgrammingError("malformed money text \"" + std::string(money) + "\"");
  }
}

}  // namespace game
