/*
 * Turns table texts into int or double through one strict template that throws, naming the field,
 * on anything but a whole number text.
 */
#include "board/board_numbers.h"

#include <charconv>
#include <string>

#include "platform/runtime/failure.h"

namespace game {

namespace {
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

template <class T>
T Parse(std::string_view text, std::string_view what) {
  const std::string_view trimmed = Trimmed(text);
  T value{};
  auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses "12a",
  // or "1.5" read as int. Overflow arrives as an error code.
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) {
    throw platform::ProgrammingError(std::string(what) + ": \"" + std::string(text) + "\" is not a number");
  }
  return value;
}
}  // namespace

double BoardTableDouble(std::string_view text, std::string_view what) { return Parse<double>(text, what); }
int BoardTableInt(std::string_view text, std::string_view what) { return Parse<int>(text, what); }

}  // namespace game
