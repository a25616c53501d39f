/*
 * Checks the text JsonWriter produces for numbers, strings and nested structures, and the
 * ProgrammingError it raises for calls made out of order. Tables of named cases each drive a new
 * writer and compare its Text with the expected form. Random doubles and floats also go through
 * FormatJsonDouble and FormatJsonFloat, then back through the parser and ReadJsonValue, which ties
 * the writer and the reader to the same bits. A writer holds one top-level value at a time; Finish
 * hands that text over and leaves the writer ready for another.
 */
#include "platform/json/json_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/json/json_number.h"
#include "platform/json/json_read.h"
#include "platform/runtime/failure.h"

namespace platform {
namespace {

// The callback lets a case choose between Double, Float and Int, since the type changes the
// result: 0.1f written as a float is "0.1", but widened to a double it is "0.10000000149011612".
struct NumberCase {
  const char* name;
  std::function<void(JsonWriter&)> write;
  const char* expected;
};

TEST(JsonWriterNumbers, WritesEachNumberInItsExactForm) {
  // Digits are the fewest that read back to the same value, and whole numbers in fixed form keep
  // ".0". Doubles stay fixed from 0.0001 up to 17 integer digits, so 1e16 is written out and 1e17
  // becomes "1E+17"; floats change over at 1e9. Exponents carry a sign and at least two digits.
  // The float nearest 123456789 needs only the digits 12345679, and a zero fills the last place:
  // "123456790.0".
  const NumberCase cases[] = {
      {"double zero", [](JsonWriter& w) { w.Double(0.0); }, "0.0"},
      {"double one", [](JsonWriter& w) { w.Double(1.0); }, "1.0"},
      {"starting coins", [](JsonWriter& w) { w.Double(20000.0); }, "20000.0"},
      {"two decimals", [](JsonWriter& w) { w.Double(1.02); }, "1.02"},
      {"negative", [](JsonWriter& w) { w.Double(-2.5); }, "-2.5"},
      {"negative zero", [](JsonWriter& w) { w.Double(-0.0); }, "-0.0"},
      {"double tenth", [](JsonWriter& w) { w.Double(0.1); }, "0.1"},
      {"inexact sum", [](JsonWriter& w) { w.Double(0.1 + 0.2); }, "0.30000000000000004"},
      {"1e20", [](JsonWriter& w) { w.Double(1e20); }, "1E+20"},
      {"1e16 still fixed", [](JsonWriter& w) { w.Double(1e16); }, "10000000000000000.0"},
      {"17 digits fixed", [](JsonWriter& w) { w.Double(12345678901234568.0); }, "12345678901234568.0"},
      {"1e17 exponent", [](JsonWriter& w) { w.Double(1e17); }, "1E+17"},
      {"18 places exponent", [](JsonWriter& w) { w.Double(123456789012345678.0); }, "1.2345678901234568E+17"},
      {"large suffix range", [](JsonWriter& w) { w.Double(1.5e24); }, "1.5E+24"},
      {"max double", [](JsonWriter& w) { w.Double(DBL_MAX); }, "1.7976931348623157E+308"},
      {"1e-4 fixed", [](JsonWriter& w) { w.Double(0.0001); }, "0.0001"},
      {"small fixed", [](JsonWriter& w) { w.Double(0.00012345); }, "0.00012345"},
      {"1e-5 exponent", [](JsonWriter& w) { w.Double(0.00001); }, "1E-05"},
      {"1.5e-7", [](JsonWriter& w) { w.Double(1.5e-7); }, "1.5E-07"},
      {"three digit negative exponent", [](JsonWriter& w) { w.Double(2.5e-100); }, "2.5E-100"},
      {"min subnormal double", [](JsonWriter& w) { w.Double(std::numeric_limits<double>::denorm_min()); }, "5E-324"},
      {"float tenth", [](JsonWriter& w) { w.Float(0.1f); }, "0.1"},
      {"float tenth as double", [](JsonWriter& w) { w.Double(static_cast<double>(0.1f)); }, "0.10000000149011612"},
      {"float one", [](JsonWriter& w) { w.Float(1.0f); }, "1.0"},
      {"float third", [](JsonWriter& w) { w.Float(1.0f / 3.0f); }, "0.33333334"},
      {"float 1e8 fixed", [](JsonWriter& w) { w.Float(1e8f); }, "100000000.0"},
      {"float nine places", [](JsonWriter& w) { w.Float(123456789.0f); }, "123456790.0"},
      {"float 1e9 exponent", [](JsonWriter& w) { w.Float(1e9f); }, "1E+09"},
      {"max float", [](JsonWriter& w) { w.Float(FLT_MAX); }, "3.4028235E+38"},
      {"float 1.5e-7", [](JsonWriter& w) { w.Float(1.5e-7f); }, "1.5E-07"},
      {"min subnormal float", [](JsonWriter& w) { w.Float(std::numeric_limits<float>::denorm_min()); }, "1E-45"},
      {"float negative zero", [](JsonWriter& w) { w.Float(-0.0f); }, "-0.0"},
      {"int zero", [](JsonWriter& w) { w.Int(0); }, "0"},
      {"int negative", [](JsonWriter& w) { w.Int(-17); }, "-17"},
      {"int32 max", [](JsonWriter& w) { w.Int(INT32_MAX); }, "2147483647"},
      {"int64 min", [](JsonWriter& w) { w.Int(INT64_MIN); }, "-9223372036854775808"},
  };
  for (const NumberCase& c : cases) {
    // A new writer for each case, because a second top-level value would throw.
    JsonWriter writer;
    c.write(writer);
    EXPECT_EQ(writer.Text(), c.expected) << c.name;
  }
}

TEST(JsonWriterNumbers, RefusesNonFiniteNumbersWithoutWritingAnything) {
  JsonWriter writer;
  // The array is left open after one element, so a comma or half a number left behind by a refused
  // call would show in the final text.
  writer.BeginArray().Int(1);
  EXPECT_THROW(writer.Double(std::numeric_limits<double>::quiet_NaN()), ProgrammingError);
  EXPECT_THROW(writer.Double(std::numeric_limits<double>::infinity()), ProgrammingError);
  EXPECT_THROW(writer.Float(-std::numeric_limits<float>::infinity()), ProgrammingError);
  // Writing goes on as if the three refused calls had not been made, which gives "[1,2]".
  writer.Int(2).EndArray();
  EXPECT_EQ(writer.Text(), "[1,2]");
}

// Every written number must read back, through the JSON reader, to the very
// same bits: the save file depends on it.
TEST(JsonWriterNumbers, RandomValuesReadBackBitForBit) {
  // A fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    // Random bits, not a random number from a range, reach both signs, very large and very small
    // exponents and subnormals alike. About 1 pattern in 2048 is infinite or NaN, and those are
    // skipped because the writer refuses them.
    const double d = std::bit_cast<double>(random());
    if (std::isfinite(d)) {
      const std::string text = FormatJsonDouble(d);
      double back = 0;
      ReadJsonValue(nlohmann::json::parse(text), "d", back);
      // Compares bits because -0.0 == 0.0 would hide a lost sign.
      ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d)) << text;
    }
    // Takes the low 32 bits of another draw. Here about 1 pattern in 256 is not finite.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(f)) {
      const std::string text = FormatJsonFloat(f);
      float back = 0;
      ReadJsonValue(nlohmann::json::parse(text), "f", back);
      ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << text;
      // The JSON route parses to a double and then narrows it, while strtof goes straight to a
      // float. The text has to give the same value both ways.
      ASSERT_EQ(std::strtof(text.c_str(), nullptr), f) << text;
    }
  }
}

struct EscapeCase {
  const char* name;
  std::string input;
  const char* minimal;
  const char* asciiOnly;
};

// Minimal escapes the quote, the backslash and control characters below 0x20, with lowercase hex,
// and leaves other text as UTF-8. AsciiOnly also escapes 0x7f and everything above it, with
// uppercase hex. Beyond U+FFFF it writes a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose
// upper bits give D83D and lower ten bits DE00.
TEST(JsonWriterStrings, EscapesByMode) {
  // Ill-formed UTF-8 turns into U+FFFD. A sequence that starts correctly but is cut short counts
  // as one error, so e8 bd gives one replacement and a following "x" survives. Bytes that cannot
  // belong together are replaced one by one: two for c0 af, three for ed a0 80, four for f4 90 80
  // 80.
  const EscapeCase cases[] = {
      {"plain", "abc XYZ 09", R"("abc XYZ 09")", R"("abc XYZ 09")"},
      {"empty", "", R"("")", R"("")"},
      {"quote and backslash", "a\"b\\c", R"("a\"b\\c")", R"("a\"b\\c")"},
      {"slash untouched", "a/b", R"("a/b")", R"("a/b")"},
      {"short escapes", "\b\t\n\f\r", R"("\b\t\n\f\r")", R"("\b\t\n\f\r")"},
      {"other controls", std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")", R"("\u0000\u0001\u001F")"},
      {"delete", "\x7f", "\"\x7f\"", R"("\u007F")"},
      {"latin", "caf\xc3\xa9", "\"caf\xc3\xa9\"", R"("caf\u00E9")"},
      {"chinese", "\xe8\xbd\xac\xe7\x9b\x98", "\"\xe8\xbd\xac\xe7\x9b\x98\"", R"("\u8F6C\u76D8")"},
      {"beyond the BMP", "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\"", R"("\uD83D\uDE00")"},
      {"highest code point", "\xf4\x8f\xbf\xbf", "\"\xf4\x8f\xbf\xbf\"", R"("\uDBFF\uDFFF")"},
      {"stray continuation", "a\x80z", "\"a\xef\xbf\xbdz\"", R"("a\uFFFDz")"},
      {"truncated sequence", "\xe8\xbd", "\"\xef\xbf\xbd\"", R"("\uFFFD")"},
      {"truncated then ascii", "\xe8\xbdx", "\"\xef\xbf\xbdx\"", R"("\uFFFDx")"},
      {"overlong slash", "\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\"", R"("\uFFFD\uFFFD")"},
      {"encoded surrogate", "\xed\xa0\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"", R"("\uFFFD\uFFFD\uFFFD")"},
      {"above U+10FFFF", "\xf4\x90\x80\x80", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\"",
       R"("\uFFFD\uFFFD\uFFFD\uFFFD")"},
  };
  for (const EscapeCase& c : cases) {
    JsonWriter minimal(JsonEscape::Minimal);
    minimal.String(c.input);
    EXPECT_EQ(minimal.Text(), c.minimal) << c.name;
    JsonWriter ascii(JsonEscape::AsciiOnly);
    ascii.String(c.input);
    EXPECT_EQ(ascii.Text(), c.asciiOnly) << c.name;
    // Both forms are valid JSON for the same text (ill-formed input aside).
    EXPECT_EQ(nlohmann::json::parse(minimal.Text()), nlohmann::json::parse(ascii.Text())) << c.name;
  }
}

TEST(JsonWriterStrings, KeysAreEscapedLikeStrings) {
  JsonWriter writer(JsonEscape::AsciiOnly);
  // The quote in the key has to be escaped in either mode, the character before it only in
  // AsciiOnly.
  writer.BeginObject().Key("\xe5\x90\x8d\"").String("v").EndObject();
  EXPECT_EQ(writer.Text(), R"({"\u540D\"":"v"})");
}

TEST(JsonWriterStructure, WritesNestedValuesCompactlyInOrder) {
  JsonWriter writer;
  // Keys come out in the order of the calls, with "zeta" before "alpha" and no sorting. Commas and
  // colons come from the writer, also after a null and around empty containers.
  writer.BeginObject()
      .Key("PlantList")
      .BeginArray()
      .Null()
      .BeginObject()
      .Key("Id")
      .Int(3)
      .Key("GrowedTime")
      .Int(0)
      .Key("ActivateTime")
      .String("2019-01-01T00:00:00")
      .EndObject()
      .EndArray()
      .Key("zeta")
      .Bool(true)
      .Key("alpha")
      .Bool(false)
      .Key("empty")
      .BeginObject()
      .EndObject()
      .Key("none")
      .BeginArray()
      .EndArray()
      .Key("speed")
      .Float(1.0f)
      .EndObject();
  // Becomes true once the outermost object is closed.
  EXPECT_TRUE(writer.IsComplete());
  EXPECT_EQ(writer.Text(), R"({"PlantList":[null,{"Id":3,"GrowedTime":0,"ActivateTime":"2019-01-01T00:00:00"}],)"
                           R"("zeta":true,"alpha":false,"empty":{},"none":[],"speed":1.0})");
}

TEST(JsonWriterStructure, FinishHandsOverTheTextAndResets) {
  // AsciiOnly is not the default mode, so the second document can show whether the mode outlasts
  // Finish.
  JsonWriter writer(JsonEscape::AsciiOnly);
  writer.BeginObject().Key("lev").Int(7).EndObject();
  EXPECT_EQ(writer.Finish(), R"({"lev":7})");
  // After Finish the writer looks like a new one: no text, and no complete value until another has
  // been written.
  EXPECT_EQ(writer.Text(), "");
  EXPECT_FALSE(writer.IsComplete());
  writer.BeginObject().Key("a").String("\xe8\xbd\xac").EndObject();
  EXPECT_EQ(writer.Finish(), R"({"a":"\u8F6C"})");  // escape mode kept
}

TEST(JsonWriterStructure, RejectsMisuse) {
  // In each case the last call is the wrong one, and the calls before it only set up the state
  // that makes it wrong. Finish counts as misuse both with an open object and with nothing written
  // at all.
  const std::pair<const char*, std::function<void(JsonWriter&)>> misuses[] = {
      {"value without key", [](JsonWriter& w) { w.BeginObject().Int(1); }},
      {"key in array", [](JsonWriter& w) { w.BeginArray().Key("a"); }},
      {"key at top level", [](JsonWriter& w) { w.Key("a"); }},
      {"two keys", [](JsonWriter& w) { w.BeginObject().Key("a").Key("b"); }},
      {"end object after key", [](JsonWriter& w) { w.BeginObject().Key("a").EndObject(); }},
      {"end array in object", [](JsonWriter& w) { w.BeginObject().EndArray(); }},
      {"end object in array", [](JsonWriter& w) { w.BeginArray().EndObject(); }},
      {"end without begin", [](JsonWriter& w) { w.EndArray(); }},
      {"second top-level value", [](JsonWriter& w) { w.Int(1).Int(2); }},
      {"finish incomplete", [](JsonWriter& w) { w.BeginObject().Finish(); }},
      {"finish empty", [](JsonWriter& w) { w.Finish(); }},
  };
  for (const auto& [name, misuse] : misuses) {
    // A misuse can leave its writer part-way through a document, so writers are not shared between
    // cases.
    JsonWriter writer;
    EXPECT_THROW(misuse(writer), ProgrammingError) << name;
  }
}

}  // namespace
}  // namespace platform
