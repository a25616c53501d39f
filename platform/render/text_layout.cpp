#include "platform/render/text_layout.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "platform/render/utf8.h"

namespace platform {
namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Punctuation that must not start a line.
bool IsClosingPunctuation(char32_t c) {
  static constexpr std::u32string_view kClosing = U",.!?;:)]}、。，．！？；：）」』》〉】”’…";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsClosingPunctuation(after)) return false;
  return IsSpace(before) || IsSpace(after) || IsWideCharacter(before) || IsWideCharacter(after);
}

std::string_view TrimSpaces(std::string_view text, bool front, bool back) {
  while (front && !text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (back && !text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// When the rest after `cut` would be a last line of one or two characters,
// the break that shares the last two lines most evenly (both fitting) instead;
// `cut` when there is none.
size_t AvoidOrphan(std::string_view paragraph, const std::vector<size_t>& starts,
                   const std::vector<char32_t>& code_points, size_t cut, float max_width,
                   const std::function<float(std::string_view)>& measure) {
  constexpr size_t kOrphan = 2;
  if (cut >= code_points.size()) return cut;  // a single character wider than the line: nothing follows
  const std::string_view rest = TrimSpaces(paragraph.substr(starts[cut]), true, false);
  size_t rest_count = 0;
  for (size_t at = 0; at < rest.size() && rest_count <= kOrphan; ++rest_count) DecodeUtf8(rest, at);
  if (rest_count > kOrphan || measure(rest) > max_width) return cut;
  size_t best = cut;
  float best_difference = measure(TrimSpaces(paragraph.substr(0, starts[cut]), false, true)) - measure(rest);
  for (size_t at = cut; at > 0; --at) {
    if (!MayBreakBetween(code_points[at - 1], code_points[at])) continue;
    const float first = measure(TrimSpaces(paragraph.substr(0, starts[at]), false, true));
    const std::string_view second = TrimSpaces(paragraph.substr(starts[at]), true, false);
    const float second_width = measure(second);
    if (second_width > max_width) break;
    const float difference = std::abs(first - second_width);
    // A tie keeps the longer first line.
    if (difference < best_difference) {
      best = at;
      best_difference = difference;
    }
  }
  return best;
}

void BreakParagraph(std::string_view paragraph, float max_width, const std::function<float(std::string_view)>& measure,
                    std::vector<std::string>& lines) {
  while (true) {
    if (max_width <= 0 || measure(paragraph) <= max_width) {
      lines.emplace_back(paragraph);
      return;
    }
    // Byte offsets of the code points, and the code points themselves.
    std::vector<size_t> starts;
    std::vector<char32_t> code_points;
    for (size_t at = 0; at < paragraph.size();) {
      starts.push_back(at);
      code_points.push_back(DecodeUtf8(paragraph, at));
    }
    starts.push_back(paragraph.size());
    // The most code points that fit (at least one, so every line makes progress).
    size_t low = 1;
    size_t high = code_points.size();
    while (low < high) {
      const size_t middle = (low + high + 1) / 2;
      if (measure(paragraph.substr(0, starts[middle])) <= max_width) {
        low = middle;
      } else {
        high = middle - 1;
      }
    }
    size_t cut = low;
    for (size_t at = low; at > 0; --at) {
      if (at < code_points.size() && MayBreakBetween(code_points[at - 1], code_points[at])) {
        cut = at;
        break;
      }
    }
    cut = AvoidOrphan(paragraph, starts, code_points, cut, max_width, measure);
    lines.emplace_back(TrimSpaces(paragraph.substr(0, starts[cut]), false, true));
    paragraph = TrimSpaces(paragraph.substr(starts[cut]), true, false);
    if (paragraph.empty()) return;
  }
}

}  // namespace

std::vector<std::string> BreakLines(std::string_view text, float max_width,
                                    const std::function<float(std::string_view)>& measure) {
  std::vector<std::string> lines;
  while (true) {
    const size_t newline = text.find('\n');
    std::string_view paragraph = text.substr(0, newline);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    BreakParagraph(paragraph, max_width, measure, lines);
    if (newline == std::string_view::npos) break;
    text.remove_prefix(newline + 1);
  }
  return lines;
}

}  // namespace platform
