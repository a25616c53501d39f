#pragma once
// Number texts of the JSON written to the save file and to peers.
//
// Floating-point values are written as the shortest decimal text that reads
// back to the same value, in the shape of .NET's round-trip formatting:
// fixed notation while the decimal exponent e (value = d.ddd x 10^e) stays
// within -5 < e < max(digit count, R), where R is 17 for double and 9 for
// float; otherwise "d.dddE+XX" with a signed exponent of at least two digits.
// ".0" is appended when the text has neither a point nor an exponent.
//   0 -> "0.0", 1e20 -> "1E+20", 1.5e-7 -> "1.5E-07", 0.1f -> "0.1"

#include <cstdint>
#include <string>

namespace platform {

// Throw ProgrammingError for NaN and infinities: JSON has no number for them,
// and a quoted stand-in would not read back into a number field.
std::string FormatJsonDouble(double value);
std::string FormatJsonFloat(float value);

std::string FormatJsonInt(std::int64_t value);

}  // namespace platform
