// The life-index answer's date rewrite: today's key (and every other
// occurrence of today's date) becomes "Date", so LifeDetail.Date holds today.

#include <gtest/gtest.h>

#include <string>

#include "weather/answer_text.h"
#include "weather/life_date_rewrite.h"
#include "weather/weather_records.h"

namespace game {
namespace {

using platform::DateTime;

// The time of day is there to show that only the date part takes part in the rewrite.
const DateTime kToday(2025, 1, 31, 10, 20);

// The first day appears five times, once as the key and twice in each of its two entries; the
// second day appears as a key and in one entry. A rewrite that changed only the key would
// therefore leave four dates behind.
std::string LifeAnswer(const std::string& firstDay, const std::string& secondDay) {
  return R"({"code": 0, "data": {"liveIndex": {")" + firstDay + R"(": [
      {"code": 1, "day": ")" +
         firstDay + R"(", "name": "感冒指数", "status": "易发", "updatetime": ")" + firstDay +
         R"( 08:00:00"},
      {"code": 2, "day": ")" +
         firstDay + R"(", "name": "钓鱼指数", "status": "不宜", "updatetime": ")" + firstDay +
         R"( 08:00:00"}],
    ")" + secondDay +
         R"(": [{"code": 1, "day": ")" + secondDay + R"(", "name": "感冒指数", "status": "少发"}]}}})";
}

TEST(LifeDateRewrite, TodaysKeyAndValuesBecomeDateAndOtherDaysStay) {
  const std::string rewritten = RewriteLifeDate(LifeAnswer("2025-01-31", "2025-02-01"), kToday);
  EXPECT_EQ(rewritten.find("2025-01-31"), std::string::npos);
  EXPECT_NE(rewritten.find(R"("2025-02-01": [)"), std::string::npos);

  std::string error;
  const auto life = TryParseAnswerText<ReceiveLife>(rewritten, "生活指数", error);
  // Stops here if a level is absent, since the lines below go through all of them.
  ASSERT_TRUE(life && life->data && life->data->liveIndex) << error;
  const auto& today = life->data->liveIndex->Date;
  ASSERT_EQ(today.size(), 2u);
  EXPECT_EQ(today[0].name, "感冒指数");
  EXPECT_EQ(today[0].status, "易发");
  EXPECT_EQ(today[0].day, "Date");
  // The replacement works on the text, so it also reaches into longer values: "2025-01-31
  // 08:00:00" keeps its time and becomes "Date 08:00:00".
  EXPECT_EQ(today[0].updatetime, "Date 08:00:00");
  EXPECT_EQ(today[1].name, "钓鱼指数");
}

TEST(LifeDateRewrite, AnAnswerWithoutTodayReadsWithNoIndices) {
  // Fetched just after midnight, the service may still send yesterday's key.
  const std::string text = LifeAnswer("2025-01-30", "2025-01-29");
  // Neither date is 31 January, so the text must come back unchanged. It still parses, and the
  // absent "Date" key then gives an empty list instead of an error.
  EXPECT_EQ(RewriteLifeDate(text, kToday), text);
  std::string error;
  const auto life = TryParseAnswerText<ReceiveLife>(RewriteLifeDate(text, kToday), "生活指数", error);
  ASSERT_TRUE(life && life->data && life->data->liveIndex) << error;
  EXPECT_TRUE(life->data->liveIndex->Date.empty());
}

TEST(LifeDateRewrite, WritesTheDateWithTwoDigitMonthAndDay) {
  // For 5 March only the padded form matches, so 2025-3-5 stays. The last part holds the date
  // twice without a separator, and both must be replaced.
  EXPECT_EQ(RewriteLifeDate("2025-03-05|2025-3-5|2025-03-052025-03-05", DateTime(2025, 3, 5)),
            "Date|2025-3-5|DateDate");
}

}  // namespace
}  // namespace game
