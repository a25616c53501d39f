// The JSON texts of the native analytics events: member order and the
// ASCII-only escapes the host expects.

#include "reporting/analytics_payloads.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

// Compares whole texts instead of parsed values, because member order and the form of the escapes
// would both vanish in parsing.
TEST(AnalyticsPayloadsTest, ExactTexts) {
  struct Case {
    std::string name;
    std::function<void(platform::JsonWriter&)> write;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"log in", [](auto& json) { WriteLogInPayload(json, 1); }, R"({"lev":1})"},
      {"wheel offer at level 7", [](auto& json) { WriteAdButtonShowPayload(json, 7, "reward", "转盘", "转盘", 0); },
       R"({"lev":7,"ad_type":"reward","ad_position":"\u8F6C\u76D8","ad_reason":"\u8F6C\u76D8","ad_reasonid":0})"},
      {"store row with its level number",
       [](auto& json) { WriteAdButtonShowPayload(json, 12, "reward", "商店看广告买枪", "商店广告3", 0); },
       R"({"lev":12,"ad_type":"reward","ad_position":"\u5546\u5E97\u770B\u5E7F\u544A\u4E70\u67AA",)"
       R"("ad_reason":"\u5546\u5E97\u5E7F\u544A3","ad_reasonid":0})"},
      {"backslash escapes, other control and non-ASCII characters as \\u",
       [](auto& json) { WriteAdTypePayload(json, -1, "a\"\\/\b\t\n\f\r\x01\x7F\xC3\xA9"); },
       R"({"lev":-1,"ad_type":"a\"\\/\b\t\n\f\r\u0001\u007F\u00E9"})"},
      {"a character beyond the BMP as a surrogate pair",
       [](auto& json) { WriteAdTypePayload(json, 3, "\xF0\x9F\x8E\x81"); }, R"({"lev":3,"ad_type":"\uD83C\uDF81"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new writer for each case, so that no text carries over from the one before.
    platform::JsonWriter json(platform::JsonEscape::AsciiOnly);
    c.write(json);
    EXPECT_EQ(json.Text(), c.expected);
  }
}

}  // namespace
}  // namespace game
