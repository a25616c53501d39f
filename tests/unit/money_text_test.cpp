#include "core/money_text.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/failure.h"

namespace game {
namespace {

double Below(double bound) { return std::nextafter(bound, 0.0); }
double Above(double bound) { return std::nextafter(bound, std::numeric_limits<double>::infinity()); }

// The ladder bounds as single precision holds the powers of ten.
constexpr double kTera = 999999995904.0;
constexpr double kPeta = 999999986991104.0;
constexpr double kExa = 999999984306749440.0;
constexpr double kZetta = 1000000020040877342720.0;
constexpr double kYotta = 1000000013848427855085568.0;

struct FormatCase {
  double money;
  std::string expected;
};

TEST(GetString, FormatsEveryRowAndItsBounds) {
  const std::vector<FormatCase> cases = {
      // Below 1000: integers plain, everything else with two decimals.
      {0.0, "0"},
      {-0.0, "0"},
      {150.0, "150"},
      {-5.0, "-5"},
      {999.0, "999"},
      {12.5, "12.50"},
      {999.5, "999.50"},
      {999.999, "1000.00"},
      {Below(1000.0), "1000.00"},
      {-0.001, "0.00"},
      {-2147483648.0, "-2147483648"},
      {-2147483649.0, "-2147483649.00"},
      {-1e10, "-10000000000.00"},
      // Halves of a cent round away from zero, judged on 15 significant digits.
      {0.125, "0.13"},
      {-12.125, "-12.13"},
      {1.005, "1.01"},
      // K
      {1000.0, "1.00K"},
      {Above(1000.0), "1.00K"},
      {1500.0, "1.50K"},
      {1005.0, "1.01K"},
      {1125.0, "1.13K"},
      {2005.0, "2.01K"},
      {999999.0, "1000.00K"},
      {Below(1e6), "1000.00K"},
      // M
      {1e6, "1.00M"},
      {Above(1e6), "1.00M"},
      {999999999.0, "1000.00M"},
      // B: up to the single-precision 1e12, not 1e12 itself.
      {1e9, "1.00B"},
      {Above(1e9), "1.00B"},
      {999999995903.0, "1000.00B"},
      // T
      {kTera, "1.00T"},
      {999999995905.0, "1.00T"},
      {1e12, "1.00T"},
      {Below(kPeta), "1000.00T"},
      // P
      {kPeta, "1.00P"},
      {Above(kPeta), "1.00P"},
      {1e15, "1.00P"},
      {Below(kExa), "1000.00P"},
      // E
      {kExa, "1.00E"},
      {Above(kExa), "1.00E"},
      {1e18, "1.00E"},
      {Below(kZetta), "1000.00E"},
      // Z
      {kZetta, "1.00Z"},
      {Above(kZetta), "1.00Z"},
      {Below(kYotta), "1000.00Z"},
      // Y takes everything larger.
      {kYotta, "1.00Y"},
      {Above(kYotta), "1.00Y"},
      {2.5e27, "2500.00Y"},
      {std::numeric_limits<double>::infinity(), "infY"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(GetString(c.money), c.expected) << "money " << std::hexfloat << c.money;
  }
}

TEST(GetString, KeepsAllDigitsOfHugeAmounts) {
  const std::string text = GetString(1e300);
  ASSERT_EQ(text.size(), std::string("1").size() + 276 + std::string(".00Y").size());
  EXPECT_EQ(text.substr(0, 16), "1000000000000000");
  EXPECT_EQ(text.substr(text.size() - 4), ".00Y");
}

struct ParseCase {
  std::string text;
  double expected;
};

TEST(GetDouble, ParsesSuffixesAndPlainNumbers) {
  const std::vector<ParseCase> cases = {
      {"300", 300.0},
      {"12.25", 12.25},
      {"-7", -7.0},
      {"1e3", 1000.0},
      {"1.5K", 1500.0},
      {".5K", 500.0},
      {"-1.5K", -1500.0},
      {"1M", 1e6},
      {"1B", 1e9},
      {"2T", 2 * kTera},
      {"1P", kPeta},
      {"1E", kExa},
      {"1Z", kZetta},
      {"0.5Y", 0.5 * kYotta},
      // K is looked for before E, so an exponent may precede a suffix.
      {"1E3K", 1e6},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(GetDouble(c.text), c.expected) << "text \"" << c.text << "\"";
  }
}

TEST(GetDouble, RejectsMalformedTexts) {
  const std::vector<std::string> texts = {
      "",
      "K",
      "1.5k",
      "abc",
      "1,500",
      " 300",
      "300 ",
      "+300",
      // The suffix found anywhere is dropped as the last character.
      "K5",
      "1.5MK",
      // An upper-case exponent reads as the E suffix.
      "1E3",
      "inf",
      "nan",
      "1e999",
      "1.5.K",
  };
  for (const std::string& text : texts) {
    EXPECT_THROW(GetDouble(text), platform::ProgrammingError) << "text \"" << text << "\"";
  }
}

TEST(GetDouble, SuffixValuesReadBackAsOneOfTheirRow) {
  for (const char suffix : std::string("KMBTPEZY")) {
    const std::string text = std::string("1") + suffix;
    EXPECT_EQ(GetString(GetDouble(text)), std::string("1.00") + suffix);
  }
}

}  // namespace
}  // namespace game
