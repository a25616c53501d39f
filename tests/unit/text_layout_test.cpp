#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/utf8.h"

namespace platform {
namespace {

// Every code point is 10 wide, so widths are easy to count.
float TenPerCharacter(std::string_view text) {
  float width = 0;
  for (size_t at = 0; at < text.size();) {
    DecodeUtf8(text, at);
    width += 10;
  }
  return width;
}

struct BreakCase {
  const char* name;
  std::string text;
  float width;
  std::vector<std::string> lines;
};

class BreakLinesTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLinesTest, Breaks) {
  EXPECT_EQ(BreakLines(GetParam().text, GetParam().width, TenPerCharacter), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BreakLinesTest,
    ::testing::Values(
        BreakCase{"fits", "hello", 100, {"hello"}},
        BreakCase{"newlines_only_without_width", "a\nb\n\nc", 0, {"a", "b", "", "c"}},
        BreakCase{"crlf", "a\r\nb", 0, {"a", "b"}}, BreakCase{"trailing_newline", "a\n", 0, {"a", ""}},
        BreakCase{"at_spaces", "one two three", 80, {"one two", "three"}},
        BreakCase{"spaces_at_the_break_go", "ab    cd", 30, {"ab", "cd"}},
        BreakCase{"long_word_splits", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        BreakCase{"chinese_anywhere", "天气预报今天晴朗", 30, {"天气预", "报今天", "晴朗"}},
        // No last line of one or two characters where the last two lines can share.
        BreakCase{"no_orphan_at_the_end", "天气预报今天晴", 30, {"天气预", "报今", "天晴"}},
        BreakCase{"no_orphan_pair", "合成成功！继续合成更高级的单位吧", 150, {"合成成功！继续合", "成更高级的单位吧"}},
        BreakCase{"no_orphan_word", "hello world ab", 110, {"hello", "world ab"}},
        // The last two lines share only as far as the rest still fits.
        BreakCase{"orphan_kept_when_sharing_overflows", "abcdefghij k", 100, {"abcdefghij", "k"}},
        BreakCase{"no_line_starts_with_closing_punctuation", "天气预，报", 30, {"天气", "预，报"}},
        BreakCase{"mixed", "温度 25°C 晴", 60, {"温度", "25°C 晴"}},
        BreakCase{"wrap_and_newline", "ab cd\nef", 30, {"ab", "cd", "ef"}},
        BreakCase{"narrower_than_one_character", "天气", 5, {"天", "气"}}, BreakCase{"empty", "", 50, {""}}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
  const std::string text =
      "a¥∞\xF0\x9F\x98\x80\xFF\xE5\xA4";  // a, yen, infinity, an emoji, a stray byte, a cut-off character
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) decoded.push_back(DecodeUtf8(text, at));
  EXPECT_EQ(decoded, (std::u32string{U'a', U'¥', U'∞', U'\U0001F600', kReplacementCharacter, kReplacementCharacter,
                                     kReplacementCharacter}));
  // An overlong form of "/" is not a character.
  size_t at = 0;
  EXPECT_EQ(DecodeUtf8("\xC0\xAF", at), kReplacementCharacter);
}

}  // namespace
}  // namespace platform
