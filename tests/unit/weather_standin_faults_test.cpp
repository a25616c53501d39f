/*
 * Checks the faults that can be set on a service's answers: read from flag text, turned to and
 * from JSON, and handed out by FaultBoard. Both written forms end in the same Fault value. The
 * board keeps its faults between calls and uses up a fail-first count with each Meet, so the order
 * of calls in its tests matters.
 */
#include "tools/weather-standin/faults.h"

#include <gtest/gtest.h>

namespace weatherstandin {
namespace {

TEST(FaultsTest, ParsesFlags) {
  auto [target, fault] =
      ParseFaultFlag("day15:status=500,delay-ms=20,malformed,missing-data,fail-first=3,fail-status=503");
  EXPECT_EQ(target, FaultTarget::Day15);
  // By position: status, delay in milliseconds, malformed, missing data, fail-first count and the
  // status of those failures.
  EXPECT_EQ(fault, (Fault{500, 20, true, true, 3, 503}));
  EXPECT_EQ(ParseFaultFlag("ip:missing-data").first, FaultTarget::Ip);
  EXPECT_EQ(ParseFaultFlag("all:delay-ms=5").second, (Fault{0, 5, false, false, 0, 500}));
}

TEST(FaultsTest, RefusesBadFlags) {
  // 99 and 600 lie just outside the accepted statuses, malformed takes no value, and a trailing
  // comma leaves an empty entry.
  for (const char* flag :
       {"day15", "moon:status=500", "day15:", "day15:status", "day15:status=abc", "day15:status=99", "day15:status=600",
        "day15:delay-ms=-1", "day15:fail-first=-2", "day15:malformed=1", "day15:colour=red", "hour24:status=500,"}) {
    EXPECT_THROW(ParseFaultFlag(flag), FaultError) << flag;
  }
}

TEST(FaultsTest, JsonFormRoundTrips) {
  const Fault fault{503, 10, false, true, 2, 502};
  EXPECT_EQ(FaultFromJson(FaultToJson(fault)), fault);
  EXPECT_EQ(FaultFromJson(nlohmann::json::object()), Fault{});
  EXPECT_THROW(FaultFromJson(nlohmann::json{{"status", "500"}}), FaultError);
  EXPECT_THROW(FaultFromJson(nlohmann::json{{"malformed", 1}}), FaultError);
  // An unknown key is refused, so a misspelt one cannot pass unnoticed.
  EXPECT_THROW(FaultFromJson(nlohmann::json{{"statuz", 500}}), FaultError);
  EXPECT_THROW(FaultFromJson(nlohmann::json::array()), FaultError);
}

TEST(FaultsTest, FailFirstHealsAfterItsCount) {
  FaultBoard board;
  board.Set(FaultTarget::Day15, Fault{0, 0, false, false, 2, 502});
  EXPECT_EQ(board.Meet(FaultTarget::Day15).failStatus, 502);
  EXPECT_TRUE(board.Meet(FaultTarget::Day15).failFirst);
  EXPECT_FALSE(board.Meet(FaultTarget::Day15).failStatus);
  EXPECT_FALSE(board.Meet(FaultTarget::Day15).failStatus);
  // Two meetings used up the count, and the two after them left it at 0.
  EXPECT_EQ(board.Describe()["day15"]["fail_first"], 0);
}

TEST(FaultsTest, OwnFaultBeforeTheOneForAll) {
  FaultBoard board;
  board.Set(FaultTarget::All, Fault{503, 7, false, false, 0, 500});
  board.Set(FaultTarget::Life, Fault{0, 0, true, false, 0, 500});
  EXPECT_EQ(board.Meet(FaultTarget::Hour24).failStatus, 503);
  EXPECT_EQ(board.Meet(FaultTarget::Ip).delayMs, 7);
  const FaultOutcome life = board.Meet(FaultTarget::Life);
  // The own fault replaces the one for all: its 503 does not show here until Life is cleared.
  EXPECT_FALSE(life.failStatus);
  EXPECT_TRUE(life.malformed);
  board.Clear(FaultTarget::Life);
  EXPECT_EQ(board.Meet(FaultTarget::Life).failStatus, 503);
  board.ClearAll();
  const FaultOutcome none = board.Meet(FaultTarget::Life);
  EXPECT_FALSE(none.failStatus);
  EXPECT_EQ(none.delayMs, 0);
}

}  // namespace
}  // namespace weatherstandin
