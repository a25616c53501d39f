#pragma once
// JSON string literals from UTF-8 text, in the two escaping forms in use.

#include <string>
#include <string_view>

namespace platform {

enum class JsonEscape {
  // Only what JSON requires: quote, backslash and U+0000..U+001F (as \b \t
  // \n \f \r or \u00xx with lowercase hex). Everything else, CJK included,
  // is written as UTF-8. This is the save file's form.
  Minimal,
  // Quote, backslash and \b \t \n \f \r as in Minimal; every other character
  // outside 32..126 as \uXXXX with uppercase hex, characters beyond the BMP
  // as a surrogate pair. The output is pure ASCII. Analytics events use it.
  AsciiOnly,
};

// Appends `text` as a quoted JSON string. Ill-formed UTF-8 is written as
// U+FFFD, one per maximal ill-formed subsequence, so the output is always
// valid UTF-8, as a UTF-16 string with a lone surrogate becomes on encoding.
void AppendJsonString(std::string& out, std::string_view text, JsonEscape escape);

std::string QuoteJsonString(std::string_view text, JsonEscape escape);

}  // namespace platform
