// The weather screen drawn from records placed in the weather client: the
// current conditions, the 24 hour and 15 day items with their icons, the
// curves through the temperature points, the sky by condition and time, and
// answers that are present but incomplete.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/tween.h"
#include "scene/weather_scene_fixture.h"
#include "weather/weather_screen_texts.h"

namespace game::scene {
namespace {

using platform::Node;
using platform::Vec2;

// Most tests here draw through Draw, which supplies all three records; those that need a missing
// or broken record fill the client themselves.
class WeatherScreenTest : public WeatherSceneTest {
 protected:
  // The records and the city name are put in place before the screen opens, so the panel finds
  // them on its first frames. Call it once per runtime, since each call adds another client and
  // another canvas.
  WeatherPanel& Draw(bool daytime, std::vector<HourData> hours, std::vector<DayData> days, std::string aqi = "51") {
    WeatherGetter& getter = QuietGetter(daytime);
    getter.Received24H = Answer24H(std::move(hours));
    getter.Received15D = Answer15D(std::move(days));
    getter.ReceivedAir = AnswerAir(std::move(aqi));
    SaveDataCom::Instance().NowCity = "天河区";
    return OpenScreen();
  }

  // Reads the node's own flag and not that of its parents, so a result speaks for that node alone.
  static bool Shown(const platform::Ref<Node>& node) { return node.Get()->ActiveSelf(); }
};

TEST_F(WeatherScreenTest, ShowsCurrentConditionsAirAndEveryItem) {
  std::vector<HourData> hours = DayOfHours();
  // The current conditions come from entry 1, not entry 0. Only this entry gets unusual values, so
  // reading a neighbour would show 3 or 4 degrees instead of -3.
  hours[1].temp = "-3";
  hours[1].condition = "多云";
  hours[1].windDir = "WSW";
  hours[1].windlevel = "4";
  hours[1].humidity = "67";
  WeatherPanel& panel = Draw(true, hours, FifteenDays());

  EXPECT_EQ(TextOf(panel.text_CityName), "天河区");
  EXPECT_EQ(TextOf(panel.text_Temp), "-3°");
  EXPECT_EQ(TextOf(panel.text_Weather), "多云");
  // WSW is worded as plain southwest, and the space at the end belongs to the expected text.
  EXPECT_EQ(TextOf(panel.text_Detail), "西南风 4级 湿度67% ");
  // 51 is the lowest value of the 良 band of the Chinese air quality index, so a limit that is off
  // by one would show here.
  EXPECT_EQ(TextOf(panel.text_polution), "良51");
  EXPECT_EQ(PictureOf(panel.PolutionL), "Icon/Air/Leaf1");
  EXPECT_FALSE(Shown(panel.LoadImage));

  ASSERT_EQ(panel.ListHour().size(), 24u);
  for (int i = 0; i < 24; ++i) {
    const WeatherHour& item = *panel.ListHour()[static_cast<size_t>(i)];
    EXPECT_EQ(TextOf(item.text_Hour), std::to_string(i) + ":00");
    EXPECT_EQ(TextOf(item.text_temp), hours[static_cast<size_t>(i)].temp);
    // There is one air record for the whole strip, so every hour item repeats its level and
    // picture.
    EXPECT_EQ(TextOf(item.PolutionLv), "良");
    EXPECT_EQ(PictureOf(item.PolutionHeng), "Icon/Air/Heng1");
    // Night icons before 9:00 and after 17:00.
    EXPECT_EQ(PictureOf(item.WeatherIcon), i < 9 || i > 17 ? "Icon/30" : "Icon/0") << i;
  }
  EXPECT_EQ(TextOf(panel.ListHour()[1]->text_Windir), "西南风");
  EXPECT_EQ(TextOf(panel.ListHour()[1]->text_windLv), "4级");

  ASSERT_EQ(panel.ListDay().size(), 3u);
  // The cards start at forecast[1], because entry 0 is yesterday. 2025-03-01 is therefore today.
  EXPECT_EQ(TextOf(panel.ListDay()[0]->text_date), "今天");
  EXPECT_EQ(TextOf(panel.ListDay()[1]->text_date), "明天");
  EXPECT_EQ(TextOf(panel.ListDay()[2]->text_date), "3日");
  // For d = 1 the builder gives 10 + 1 % 4 = 11 and 2 - 1 % 3 = 1.
  EXPECT_EQ(TextOf(panel.ListDay()[0]->text_temp), "11°/1°");
  EXPECT_EQ(TextOf(panel.ListDay()[0]->text_wind), "东南风 2级");

  ASSERT_EQ(panel.ListDay15().size(), 15u);
  // March 1 is a Saturday but shows the word for today, so 周六 first appears at index 7, on March
  // 8.
  const std::vector<std::string> weekdays = {"今天", "周日", "周一", "周二", "周三", "周四", "周五", "周六"};
  for (size_t i = 0; i < weekdays.size(); ++i) EXPECT_EQ(TextOf(panel.ListDay15()[i]->text_Weak), weekdays[i]);
  EXPECT_EQ(TextOf(panel.ListDay15()[0]->text_Day), "03/01");
  // Item 14 reads forecast[15], the last of the 16 entries; filling all fifteen items takes
  // yesterday's entry plus 15 days.
  EXPECT_EQ(TextOf(panel.ListDay15()[14]->text_Day), "03/15");
  EXPECT_EQ(TextOf(panel.ListDay15()[0]->text_tempDay), "11");
  EXPECT_EQ(TextOf(panel.ListDay15()[0]->text_tempNight), "1");
  EXPECT_EQ(PictureOf(panel.ListDay15()[0]->WeatherIconDay), "Icon/0");
  EXPECT_EQ(PictureOf(panel.ListDay15()[0]->WeatherIconNight), "Icon/31");
}

TEST_F(WeatherScreenTest, TodayShowsTheNightHalfAtNight) {
  WeatherPanel& panel = Draw(false, DayOfHours(), FifteenDays());
  // Today switches to the night condition and icon, while tomorrow below keeps its day condition
  // even though the client reports night.
  EXPECT_EQ(TextOf(panel.ListDay()[0]->text_weather), "多云");
  EXPECT_EQ(PictureOf(panel.ListDay()[0]->WeatherIcon), "Icon/31");
  EXPECT_EQ(TextOf(panel.ListDay()[1]->text_weather), "晴");
}

// The point of each item sits between its marks by its temperature in the
// strip's range, and the curve's quads pass through the points in order.
TEST_F(WeatherScreenTest, CurvesFollowTheTemperaturePoints) {
  WeatherPanel& panel = Draw(true, DayOfHours(), FifteenDays());
  const std::vector<HourData>& hours = WeatherGetter::Instance()->Received24H->data->hourly;
  // Both start beyond any temperature used here, so the first hour replaces them.
  int high = -100, low = 100;
  for (const HourData& hour : hours) {
    high = std::max(high, std::stoi(hour.temp));
    low = std::min(low, std::stoi(hour.temp));
  }
  for (size_t i = 0; i < 24; ++i) {
    const WeatherHour& item = *panel.ListHour()[i];
    const float top = item.tr_top.Get()->LocalPosition().y;
    const float down = item.tr_down.Get()->LocalPosition().y;
    // With low 3 and high 10, hour 0 sits on the lower mark, hour 14 on the upper one, and hour 8
    // at 7 degrees lies 4/7 of the way up. The cast to float keeps the fraction from being cut to
    // 0 or 1.
    const float expected = (std::stoi(hours[i].temp) - low) / float(high - low) * (top - down) + down;
    EXPECT_FLOAT_EQ(item.TempGo.Get()->LocalPosition().y, expected) << i;
    EXPECT_FLOAT_EQ(item.TempGo.Get()->LocalPosition().x, 0);
  }

  const TemptureLine& line = *panel.Line.Get();
  ASSERT_TRUE(line.GetNode()->ActiveSelf());
  // 24 points are joined by 23 segments, each a quad of 4 vertices and 6 indices, which makes 92
  // and 138.
  ASSERT_EQ(line.vertices.size(), 23u * 4);
  ASSERT_EQ(line.triangles.size(), 23u * 6);
  for (size_t k = 0; k < 23; ++k) {
    // Each point belongs to its own item, so its position goes through world space into the line's
    // space before it can be compared with a vertex.
    const Vec2 p = line.GetNode()->WorldToLocalPoint(panel.ListHour()[k]->TempGo.Get()->WorldPosition());
    const Vec2 q = line.GetNode()->WorldToLocalPoint(panel.ListHour()[k + 1]->TempGo.Get()->WorldPosition());
    // Segment k starts with its lower and upper corner at point k, followed by the upper corner at
    // point k + 1. The offset of 1.5 is half the thickness, measured straight up and down and not
    // across the slope.
    EXPECT_NEAR(line.vertices[4 * k].position.y, p.y - 1.5f, 1e-3);
    EXPECT_NEAR(line.vertices[4 * k + 1].position.y, p.y + 1.5f, 1e-3);
    EXPECT_NEAR(line.vertices[4 * k + 2].position.x, q.x, 1e-3);
    EXPECT_NEAR(line.vertices[4 * k + 2].position.y, q.y + 1.5f, 1e-3);
    EXPECT_EQ(line.vertices[4 * k].color, (platform::Color{1, 1, 1, 1}));
  }
  // The two triangles share the diagonal from corner 0 to corner 2.
  const std::vector<int> first(line.triangles.begin(), line.triangles.begin() + 6);
  EXPECT_EQ(first, (std::vector<int>{0, 1, 2, 2, 3, 0}));
  // The warmest hour is the highest point of the curve.
  EXPECT_GT(line.vertices[4 * 14].position.y, line.vertices[4 * 2].position.y);

  const TemptureLine15Day& days = *panel.Line15Day.Get();
  // Two curves share one mesh: 14 segments each, 4 vertices a segment, 112 in all. The first
  // vertex is red and the last one blue.
  ASSERT_EQ(days.vertices.size(), 2u * 14 * 4);
  EXPECT_EQ(days.vertices.front().color, (platform::Color{1, 0, 0, 1}));
  EXPECT_EQ(days.vertices.back().color, (platform::Color{0, 0, 1, 1}));
  // Day range over forecast[1..]: yesterday's extremes do not count.
  const Weather15Day& warmest = *panel.ListDay15()[2];  // 2025-03-03: 13°
  // March 3 has 10 + 3 % 4 = 13, the highest day value, so its point lies exactly on the upper
  // mark. Counting yesterday's 30 would pull it below.
  EXPECT_FLOAT_EQ(warmest.TempGoDay.Get()->LocalPosition().y, warmest.tr_topDay.Get()->LocalPosition().y);
  const Weather15Day& coldest = *panel.ListDay15()[1];  // 2025-03-02: 0°
  // March 2 has 2 - 2 % 3 = 0, the lowest night value. Counting yesterday's -30 would lift it off
  // the lower mark.
  EXPECT_FLOAT_EQ(coldest.TempGoNight.Get()->LocalPosition().y, coldest.tr_downNight.Get()->LocalPosition().y);
}

// Behind the garden the curve is not rebuilt; a point that moved meanwhile is
// on the curve as soon as the screen is on show again.
TEST_F(WeatherScreenTest, AHiddenCurveFollowsItsPointsWhenShownAgain) {
  WeatherPanel& panel = Draw(true, DayOfHours(), FifteenDays());
  const TemptureLine& line = *panel.Line.Get();
  Node& point = *panel.ListHour()[3]->TempGo.Get();
  panel.GetNode()->SetShown(false);
  // Moved directly, without a redraw. 40 units is far more than the tolerance, so a stale curve
  // cannot pass.
  point.rect.anchoredPosition.y += 40;
  driver_->Frames(2);
  panel.GetNode()->SetShown(true);
  // No frame runs between showing the screen and the checks below, so the rebuild has to be part
  // of showing it. The check after the next frame proves that the result stays.
  const Vec2 moved = line.GetNode()->WorldToLocalPoint(point.WorldPosition());
  ASSERT_EQ(line.vertices.size(), 23u * 4);
  EXPECT_NEAR(line.vertices[4 * 3].position.y, moved.y - 1.5f, 1e-3);
  driver_->Frames(1);
  EXPECT_NEAR(line.vertices[4 * 3].position.y, moved.y - 1.5f, 1e-3);
}

TEST_F(WeatherScreenTest, EqualTemperaturesSitMidway) {
  std::vector<HourData> hours;
  for (int h = 0; h < 24; ++h) hours.push_back(Hour(h, 7));
  WeatherPanel& panel = Draw(true, hours, FifteenDays());
  const WeatherHour& item = *panel.ListHour()[5];
  // High and low are both 7, so the usual fraction would be 0 / 0. The panel must place such
  // points halfway between the marks instead.
  const float middle = (item.tr_top.Get()->LocalPosition().y + item.tr_down.Get()->LocalPosition().y) / 2;
  EXPECT_FLOAT_EQ(item.TempGo.Get()->LocalPosition().y, middle);
}

TEST_F(WeatherScreenTest, FewerEntriesThanItemsFillOnlyThoseItems) {
  std::vector<HourData> hours = DayOfHours();
  hours.resize(5);
  std::vector<DayData> days = FifteenDays();
  // Leaves yesterday, March 1 and March 2. Since yesterday is skipped, two of the fifteen items
  // are filled and the third has an empty weekday.
  days.resize(3);
  WeatherPanel& panel = Draw(true, hours, days);
  EXPECT_EQ(TextOf(panel.ListHour()[4]->text_Hour), "4:00");
  EXPECT_EQ(TextOf(panel.ListHour()[5]->text_Hour), "--:00");  // as the layout has it
  EXPECT_EQ(TextOf(panel.ListDay15()[1]->text_Weak), "周日");
  EXPECT_EQ(TextOf(panel.ListDay15()[2]->text_Weak), "");
  // 24 * 4 - 4 is 92, the same 23 quads as with a full answer.
  EXPECT_EQ(panel.Line.Get()->vertices.size(), 24u * 4 - 4) << "the curve still runs through every item";
}

// One row of the sky table: the name is for failure messages, daytime goes to the client,
// condition to the current hour, and the four flags are the nodes expected to be active.
struct Sky {
  const char* name;
  bool daytime;
  const char* condition;
  bool day, night, rain, train;
};

// The rows spell out four rules. Day needs both daytime and a fair condition, Night depends on the
// time alone, Rain on the condition alone, and Train appears under fair conditions by day or
// night. An overcast day thus shows none of the four.
TEST_F(WeatherScreenTest, SkyFollowsConditionAndTimeOfDay) {
  const Sky cases[] = {
      {"fair day", true, "晴", true, false, false, true},
      {"mostly clear day", true, "大部晴朗", true, false, false, true},
      {"fair night", false, "多云", false, true, false, true},
      {"rainy day", true, "雷阵雨", false, false, true, false},
      {"rainy night", false, "小雨", false, true, true, false},
      {"overcast day", true, "阴", false, false, false, false},
      {"snowy night", false, "大雪", false, true, false, false},
  };
  for (const Sky& sky : cases) {
    SCOPED_TRACE(sky.name);
    // Reset first, because a plain assignment would build the new runtime while the old one still
    // exists.
    runtime_.reset();
    runtime_ = std::make_unique<platform::Runtime>();
    driver_ = std::make_unique<platform::AutomationDriver>(*runtime_);
    // The node that SetUp made went away with the old runtime, so each case needs its own save
    // manager.
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    std::vector<HourData> hours = DayOfHours();
    // Entry 1 is the current hour, the one whose condition decides the sky.
    hours[1].condition = sky.condition;
    WeatherPanel& panel = Draw(sky.daytime, hours, FifteenDays());
    EXPECT_EQ(Shown(panel.Day), sky.day);
    EXPECT_EQ(Shown(panel.Night), sky.night);
    EXPECT_EQ(Shown(panel.Rain), sky.rain);
    EXPECT_EQ(Shown(panel.Train), sky.train);
    // The clouds belong to every case, whatever the condition.
    EXPECT_TRUE(panel.Cloud.Get()->GetNode()->ActiveSelf());
  }
}

TEST_F(WeatherScreenTest, CloudsAndTrainDriftInLoops) {
  WeatherPanel& panel = Draw(true, DayOfHours(), FifteenDays());
  const CloudManager& clouds = *panel.Cloud.Get();
  const float start = clouds.CloudSmall.Get()->rect.anchoredPosition.x;
  EXPECT_NEAR(start, -453, 10) << "starts where the layout puts it";
  driver_->Advance(4);
  const float drifted = clouds.CloudSmall.Get()->rect.anchoredPosition.x;
  EXPECT_LT(drifted, start);
  // After 4 s of the 8 s leg the cloud must have moved left without reaching the far end.
  EXPECT_GT(drifted, -722);
  driver_->Advance(4.5);  // past the 8 s leg: jumped to the right and coming back
  // About half a second into the next leg, so it is still near the right edge where it re-entered.
  EXPECT_GT(clouds.CloudSmall.Get()->rect.anchoredPosition.x, 600);
  EXPECT_LT(panel.Train.Get()->rect.anchoredPosition.x, 50);

  // A redraw restarts the loops instead of stacking a second set.
  panel.ReInitWeather();
  driver_->Frames(3);
  // The call returns how many tweens it ended: 1 for a single loop, 2 if the redraw had stacked
  // another. It also stops the cloud, so it has to stay the last step.
  EXPECT_EQ(platform::Tween::KillTweensOf(clouds.CloudSmall.Get()), 1);
}

TEST_F(WeatherScreenTest, LifeIndicesOrDashes) {
  WeatherGetter& getter = QuietGetter(true);
  ReceiveLife life;
  life.data = LifeData{};
  life.data->liveIndex = LifeDetail{};
  // Entries are found by name and not by position, as the sun index comes last here. None of them
  // feeds text_Car, which therefore shows dashes.
  for (const auto& [name, status] : {std::pair{"感冒指数", "少发"}, std::pair{"钓鱼指数", "较适宜"},
                                     std::pair{"穿衣指数", "冷"}, std::pair{"紫外线指数", "弱"}}) {
    LiveInfos entry;
    entry.name = name;
    entry.status = status;
    life.data->liveIndex->Date.push_back(entry);
  }
  getter.ReceivedLife = life;
  getter.Received24H = Answer24H(DayOfHours());
  getter.Received15D = Answer15D(FifteenDays());
  getter.ReceivedAir = AnswerAir("20");
  WeatherPanel& panel = OpenScreen();
  EXPECT_EQ(TextOf(panel.text_Cold), "少发");
  EXPECT_EQ(TextOf(panel.text_Fishing), "较适宜");
  EXPECT_EQ(TextOf(panel.text_Car), "--");
  EXPECT_EQ(TextOf(panel.text_Sun), "弱");

  // The record and its data stay present and only the inner part goes. The redraw must replace the
  // texts drawn before, not leave them standing.
  getter.ReceivedLife->data->liveIndex.reset();
  panel.ReInitWeather();
  driver_->Frames(3);
  EXPECT_EQ(TextOf(panel.text_Cold), "--");
  EXPECT_EQ(TextOf(panel.text_Sun), "--");
}

TEST_F(WeatherScreenTest, WaitsForTheRecordsWithTheLoadingIndicator) {
  WeatherGetter& getter = QuietGetter(true);
  // One record of three is not enough: the loading indicator stays and the curve stays hidden
  // until the other two arrive.
  getter.Received24H = Answer24H(DayOfHours());
  WeatherPanel& panel = OpenScreen();
  driver_->Frames(5);
  EXPECT_TRUE(Shown(panel.LoadImage));
  EXPECT_FALSE(panel.Line.Get()->GetNode()->ActiveSelf());
  getter.Received15D = Answer15D(FifteenDays());
  getter.ReceivedAir = AnswerAir("300");
  // Nothing tells the panel about the new records; it notices them by itself while frames run.
  driver_->Frames(3);
  EXPECT_FALSE(Shown(panel.LoadImage));
  EXPECT_TRUE(panel.Line.Get()->GetNode()->ActiveSelf());
  // 300 is the last value of the 重度 band; 301 would belong to the next one.
  EXPECT_EQ(TextOf(panel.text_polution), "重度300");
}

TEST_F(WeatherScreenTest, IncompleteAnswersShowDashes) {
  WeatherGetter& getter = QuietGetter(true);
  // The record is present but empty. That counts as an answer, so the loading indicator goes away
  // and the texts fall back to dashes.
  getter.Received24H = Receive24H{};  // no data
  // A single entry takes yesterday's place, which leaves nothing for today, so the first card has
  // an empty date.
  getter.Received15D = Answer15D({Day("2025-03-01", 5, 1)});
  getter.ReceivedAir = AnswerAir("n/a");
  WeatherPanel& panel = OpenScreen();
  EXPECT_FALSE(Shown(panel.LoadImage));
  EXPECT_EQ(TextOf(panel.text_Temp), "--");
  EXPECT_EQ(TextOf(panel.text_Weather), "--");
  EXPECT_EQ(TextOf(panel.text_polution), "--");
  EXPECT_EQ(TextOf(panel.ListDay()[0]->text_date), "");
}

TEST_F(WeatherScreenTest, IconsAreLoadedOnceAndOnlyForDigitIds) {
  WeatherPanel& panel = Draw(true, DayOfHours(), FifteenDays());
  const platform::PictureRef clear = panel.GetWeatherIcon("0");
  ASSERT_TRUE(clear);
  // The same reference comes back, which shows that the picture was kept and not loaded again.
  EXPECT_EQ(panel.GetWeatherIcon("0"), clear);
  // Made of digits, but no such picture exists, so the result is null and not an error.
  EXPECT_EQ(panel.GetWeatherIcon("777"), nullptr);
  // Appended to the icon folder, this id would lead back to the very picture that "0" finds. Null
  // here shows that the id itself is checked, not just whether a file exists.
  EXPECT_EQ(panel.GetWeatherIcon("../Icon/0"), nullptr);
  EXPECT_EQ(panel.GetWeatherIcon("Air/Leaf0"), nullptr);
}

}  // namespace
}  // namespace game::scene
