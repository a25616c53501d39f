// The request bodies of the reporting client and the `created` seconds.

#include "reporting/report_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using platform::DateTime;
using platform::DateTimeKind;

// Leaves value and income unset, so the expected bodies also pin their default of 0.
NeedSend StartUpEvent() {
  NeedSend event;
  event.name = "启动";
  event.uid = "0f8e2c1a-5b3d-4e6f-8a9b-0c1d2e3f4a5b";
  event.uid_field = "adid";
  event.app_name = "Tarnvale";
  event.phone_platform = "android";
  event.version = "0.1.0";
  event.created = 1609459200;
  return event;
}

TEST(ReportJsonTest, EventBodies) {
  struct Case {
    std::string name;
    EventRecord record;
    std::string expected;
  };
  NeedSend odd = StartUpEvent();
  // The quote, backslash and line feed must come out as two-character escapes, while the Chinese
  // text stays as raw UTF-8.
  odd.name = "点击空投广告_a\"b\\c\n";
  odd.value = -12;
  // The largest 32-bit signed integer, which must be written in full.
  odd.income = 2147483647;
  // The last second of the year 9999 in UTC. It is far beyond 32 bits, so the field must carry 64.
  odd.created = 253402300799;
  const std::vector<Case> cases = {
      {"plain event, text as UTF-8", StartUpEvent(),
       R"({"event":{"name":"启动","uid":"0f8e2c1a-5b3d-4e6f-8a9b-0c1d2e3f4a5b","uid_field":"adid",)"
       R"("app_name":"Tarnvale","phone_platform":"android","value":0,"income":0,"version":"0.1.0",)"
       R"("created":1609459200}})"},
      {"android event before the id arrived", NeedSend_Android{StartUpEvent(), ""},
       R"({"event":{"name":"启动","uid":"0f8e2c1a-5b3d-4e6f-8a9b-0c1d2e3f4a5b","uid_field":"adid",)"
       R"("app_name":"Tarnvale","phone_platform":"android","value":0,"income":0,"version":"0.1.0",)"
       R"("created":1609459200,"adid":""}})"},
      {"quote, backslash and line feed escaped; extreme numbers", NeedSend_Android{odd, "ad-1"},
       R"({"event":{"name":"点击空投广告_a\"b\\c\n","uid":"0f8e2c1a-5b3d-4e6f-8a9b-0c1d2e3f4a5b",)"
       R"("uid_field":"adid","app_name":"Tarnvale","phone_platform":"android","value":-12,)"
       R"("income":2147483647,"version":"0.1.0","created":253402300799,"adid":"ad-1"}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The map key becomes the name of the outer member. The text is compared exactly, so member
    // order and the absence of spaces are part of the contract. An Android record appends adid
    // after created, and an empty id is still written as "" and not left out.
    EXPECT_EQ(SerialiseRecords(std::map<std::string, EventRecord>{{"event", c.record}}), c.expected);
  }
}

TEST(ReportJsonTest, StageBodyHasAnEmptyCustomObject) {
  // time is left unset and must appear as 0. The custom object is written as {} although nothing
  // here fills it.
  Stage stage;
  stage.sid = "第3关";
  stage.uid = "u";
  stage.app_name = "Tarnvale";
  stage.uid_field = "adid";
  stage.created = 1609459200;
  stage.phone_platform = "android";
  stage.stage_version = "0.1.0";
  stage.result = 5;
  EXPECT_EQ(SerialiseRecords(std::map<std::string, Stage>{{"stage", stage}}),
            R"({"stage":{"sid":"第3关","uid":"u","app_name":"Tarnvale","uid_field":"adid","created":1609459200,)"
            R"("phone_platform":"android","stage_version":"0.1.0","time":0,"result":5,"custom":{}}})");
}

TEST(ReportJsonTest, CreatedSecondsTruncateTheTicks) {
  struct Case {
    std::string name;
    // Each case is built as UTC, so the expected seconds do not depend on the time zone of the
    // machine.
    DateTime utc;
    int64_t expected;
  };
  const std::vector<Case> cases = {
      {"2021-01-01", DateTime(2021, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), 1609459200},
      {"the epoch", DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), 0},
      {"just before the next second",
       DateTime(2021, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).AddTicks(platform::kTicksPerSecond - 1), 1609459200},
      {"half a second before the epoch rounds toward zero",
       DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).AddMilliseconds(-500), 0},
      {"a leap day", DateTime(2024, 2, 29, 12, 0, 0, 0, DateTimeKind::Utc), 1709208000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Truncation and flooring differ only before the epoch: -0.5 s gives 0 here, where flooring
    // would give -1. After it, one tick short of the next second still gives 1609459200. The leap
    // day case is midnight, 1709164800, plus 12 hours or 43200 s.
    EXPECT_EQ(CreatedSeconds(c.utc), c.expected);
  }
}

}  // namespace
}  // namespace game
