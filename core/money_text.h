#pragma once
// Coin amounts as the player reads them: "150", "12.50", "1.50K", "2.00T".
//
// From 1000 on, an amount is scaled into its row of the suffix ladder K, M, B,
// T, P, E, Z, Y and shown with two decimals. The rows from T upward start at
// the powers of ten as single precision holds them (1e12 reads 999999995904),
// so text and number round-trip through the same values.

#include <string>
#include <string_view>

namespace game {

// Money text of an amount. Below 1000 an integral amount (within the 32-bit
// integer range) has no fractional part; every other text has two decimals.
std::string GetString(double money);

// Parses a money text such as "1.5K", "2T" or "300" (the prices of the unit
// table). A malformed text throws platform::ProgrammingError.
double GetDouble(std::string_view money);

// `value` with exactly two decimals, a point as separator. The digits are
// those of the value's 15 significant digits, rounded half away from zero, so
// 1005 coins scaled by 0.001 read "1.01" whatever binary error the scale adds.
// A value that rounds to zero reads "0.00", never "-0.00".
std::string FormatTwoDecimals(double value);

}  // namespace game
