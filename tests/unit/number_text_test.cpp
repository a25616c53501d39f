/*
 * Checks that a text is turned into a number only as a whole: spaces at either end, a leading plus
 * or trailing letters throw ProgrammingError instead of giving a partial value.
 */
#include "core/number_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"

namespace game {
namespace {

TEST(NumberText, ParsesWholeTexts) {
  EXPECT_EQ(ParseDouble("1.5"), 1.5);
  EXPECT_EQ(ParseDouble("-3"), -3.0);
  EXPECT_EQ(ParseDouble("2e6"), 2e6);
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(ParseFloat("12.5"), 12.5f);
  EXPECT_EQ(ParseInt32("2"), 2);
  EXPECT_EQ(ParseInt32("-2147483648"), -2147483648LL);
}

TEST(NumberText, RejectsMalformedTexts) {
  const std::vector<std::string> decimals = {"", "-", "abc", "1.5x", " 1", "1 ", "+1", "inf", "-nan", "1e999", "0x10"};
  for (const std::string& text : decimals) {
    EXPECT_THROW(ParseDouble(text), platform::ProgrammingError) << '"' << text << '"';
    EXPECT_THROW(ParseFloat(text), platform::ProgrammingError) << '"' << text << '"';
  }
  // 1e39 fits in a double but is beyond the largest float, about 3.4e38.
  EXPECT_THROW(ParseFloat("1e39"), platform::ProgrammingError);

  // 2147483648 is one more than a 32-bit integer can hold.
  const std::vector<std::string> integers = {"", "1.5", "2147483648", "one", " 1", "1e2"};
  for (const std::string& text : integers) {
    EXPECT_THROW(ParseInt32(text), platform::ProgrammingError) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace game
