#pragma once
// Breaking a text into lines. Every "\n" starts a line; when a width is given,
// a line also breaks before it would grow wider. Lines break after spaces and
// on either side of a CJK character, never before closing punctuation; a word
// wider than the whole width breaks between characters. A paragraph whose
// last line would hold only one or two characters shares its last two lines
// as evenly as its breaks allow instead. The spaces at a wrapped break are
// dropped.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// `measure` gives the width of a piece of text; `max_width` <= 0 breaks only
// at "\n".
std::vector<std::string> BreakLines(std::string_view text, float max_width,
                                    const std::function<float(std::string_view)>& measure);

}  // namespace platform
