#pragma once
// Table texts read as numbers; a malformed text is a programming error
// naming what was being read.

#include <string_view>

namespace game {

double BoardTableDouble(std::string_view text, std::string_view what);
int BoardTableInt(std::string_view text, std::string_view what);

}  // namespace game
