// When the cached weather texts are old enough to fetch again: the 24-hour
// text after more than an hour, the daily texts once the calendar day moved.

#include <gtest/gtest.h>

#include <vector>

#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "core/settings.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/wall_clock.h"
#include "support/date_time_printing.h"
#include "support/temp_home.h"
#include "support/test_settings.h"
#include "weather/weather_getter.h"

namespace game {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// Drives the staleness checks with a clock set by hand. The fixture prepares settings, a save
// manager and the clock; each case then writes a stored fetch time into the shared save data,
// moves the clock and asks WeatherGetter, whose answer depends on both times. The daytime test
// passes its hour in and needs none of this.
DateTime At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, 0, DateTimeKind::Local);
}

// One row: the time saved at the last fetch, the time the clock shows when asked, and the expected
// verdict.
struct StalenessCase {
  const char* name;
  DateTime stored;
  DateTime now;
  bool stale;
};

class WeatherStaleness : public ::testing::Test {
 protected:
  void SetUp() override {
    game::Settings::SetCurrent(testsupport::TestSettings());
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
  }

  // Members are built in this order and destroyed in reverse: the clock has to exist before
  // installed takes it, and the runtime goes first at teardown, while clock and home are still
  // there.
  TempHome home;
  platform::ManualWallClock clock{At(2025, 1, 31, 10), TimeSpan::FromHours(8)};
  platform::ScopedWallClock installed{clock};
  platform::Runtime runtime;
};

TEST_F(WeatherStaleness, TheHourlyTextIsStaleAfterMoreThanOneHour) {
  // Elapsed time counts here, not the calendar: 23:30 to 00:20 is 50 minutes and still fresh. A
  // clock set back gives a negative span, which is fresh too.
  const std::vector<StalenessCase> cases = {
      {"just stored", At(2025, 1, 31, 10), At(2025, 1, 31, 10), false},
      {"half an hour", At(2025, 1, 31, 10), At(2025, 1, 31, 10, 30), false},
      {"exactly one hour", At(2025, 1, 31, 10), At(2025, 1, 31, 11), false},
      {"one hour and a second", At(2025, 1, 31, 10), At(2025, 1, 31, 11, 0, 1), true},
      {"across midnight within the hour", At(2025, 1, 31, 23, 30), At(2025, 2, 1, 0, 20), false},
      {"a new save", DateTime(2019, 1, 1), At(2025, 1, 31, 10), true},
      {"clock set back", At(2025, 1, 31, 12), At(2025, 1, 31, 10), false},
  };
  for (const StalenessCase& each : cases) {
    SaveDataCom::Instance().Weather24HGetTime = each.stored;
    clock.SetLocalTime(each.now);
    EXPECT_EQ(WeatherGetter::IsGetWeatherNow(), each.stale) << each.name;
  }
}

TEST_F(WeatherStaleness, TheDailyTextsAreStaleOnceDayMonthOrYearRose) {
  // One risen part is enough: from 31 January to 1 February the day falls from 31 to 1, but the
  // month rises. Going back from the 31st to the 30th raises nothing.
  const std::vector<StalenessCase> cases = {
      {"same day, later", At(2025, 1, 31, 0, 5), At(2025, 1, 31, 23, 59, 59), false},
      {"next day", At(2025, 1, 30, 23, 59), At(2025, 1, 31, 0, 0), true},
      {"31 January to 1 February: the month rose", At(2025, 1, 31, 10), At(2025, 2, 1, 8), true},
      {"31 December to 1 January: the year rose", At(2025, 12, 31, 22), At(2026, 1, 1, 8), true},
      {"a new save", DateTime(2019, 1, 1), At(2025, 1, 31, 10), true},
      {"clock set back a day", At(2025, 1, 31, 10), At(2025, 1, 30, 10), false},
  };
  for (const StalenessCase& each : cases) {
    SaveDataCom::Instance().WeatherOtherGetTime = each.stored;
    clock.SetLocalTime(each.now);
    EXPECT_EQ(WeatherGetter::IsGetWeatherOther(), each.stale) << each.name;
  }
}

TEST(WeatherDaytime, NineToSeventeenInclusiveIsDay) {
  for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(WeatherGetter::IsDaytime(hour), hour >= 9 && hour <= 17) << hour;
}

}  // namespace
}  // namespace game
