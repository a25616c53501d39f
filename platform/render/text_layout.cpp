#include "platform/render/text_layout.h"

#include <string_view>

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
