// A start on the same day as the last one shows the weather from the save:
// the life indices too, although the weather client restores its records
// after the screen's first look at them.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/text.h"
#include "support/whole_game.h"
#include "weather/weather_getter.h"
#include "weather/weather_panel.h"

namespace game {
namespace {

class WeatherCachedStartTest : public WholeGame {
 protected:
  static std::string TextOf(const platform::Ref<platform::Text>& text) { return text.Get() ? text->text : "<none>"; }
};

TEST_F(WeatherCachedStartTest, LifeIndicesOfTodayAreShownFromTheSave) {
  Launch();
  ASSERT_TRUE(WaitOnWallClock([] { return WeatherGetter::Instance()->ReceivedLife.has_value(); }));
  Frames(1);
  const std::string cold = TextOf(Weather()->text_Cold);
  const std::string sun = TextOf(Weather()->text_Sun);
  ASSERT_NE(cold, "--") << "the first start shows the fetched indices";
  Quit();

  Restart();
  Launch();
  EXPECT_EQ(TextOf(Weather()->text_Cold), cold) << "drawn with the cached forecast";
  EXPECT_EQ(TextOf(Weather()->text_Sun), sun);
  EXPECT_NE(TextOf(Weather()->text_Fishing), "--");
  EXPECT_NE(TextOf(Weather()->text_Car), "--");
}

}  // namespace
}  // namespace game
