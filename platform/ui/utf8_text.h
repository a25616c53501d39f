#pragma once
// UTF-8 text by code points, as text fields edit it: counting, stepping over
// whole characters, cutting to a number of characters, dropping bytes that
// are not well-formed UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Number of code points; `text` must be well-formed.
size_t CodePointCount(std::string_view text);
// Byte offset of the code point before / after the one at `offset`.
size_t PreviousBoundary(std::string_view text, size_t offset);
size_t NextBoundary(std::string_view text, size_t offset);
// Byte length of the first `count` code points (all of them when fewer).
size_t PrefixBytes(std::string_view text, size_t count);
// The well-formed parts of `text`, without control characters (below U+0020
// and U+007F), which a one-line field does not take.
std::string WellFormedPrintable(std::string_view text);

}  // namespace platform::utf8
