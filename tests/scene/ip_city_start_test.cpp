// A new player's first start, from the real start-up: the IP lookup's answer
// places the weather in the district it names, as the weather screen shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save_data_com.h"
#include "platform/ui/text.h"
#include "support/city_table_position.h"
#include "support/whole_game.h"
#include "weather/weather_getter.h"

namespace game {
namespace {

class IpCityStartTest : public WholeGame {};

TEST_F(IpCityStartTest, TheWeatherOpensOnTheDistrictTheIpAnswerNames) {
  struct Case {
    const char* name;
    weatherstandin::IpCity answer;
    std::vector<std::string> place;  // province, city, district in the table
  };
  const std::vector<Case> cases = {
      {"a district of a city", {"浙江省", "杭州市", "西湖区", ""}, {"浙江省", "杭州市", "西湖区"}},
      {"a district of a municipality", {"北京市", "北京市", "海淀区", ""}, {"北京市", "市辖区", "海淀区"}},
      {"no district named: the city's own", {"广东省", "东莞市", "", ""}, {"广东省", "东莞市", "东莞市"}},
  };
  bool first = true;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    if (!first) Restart();
    first = false;
    IpLookupPlaces(run.answer);
    Saved() = SaveDataCom::GetDefaultSaveData();  // a new player: the first start asks the IP lookup
    Launch();
    const CityIDDic& table = WeatherGetter::Instance()->IdDic;
    const testsupport::CityTablePosition at = testsupport::Locate(table, run.place[0], run.place[1], run.place[2]);
    EXPECT_EQ(SaveDataCom::Instance().NowCityId, at.id);
    EXPECT_EQ(SaveDataCom::Instance().NowCity, run.place[2]);
    EXPECT_EQ(Weather()->text_CityName->text, run.place[2]) << "the weather screen names it";
    Quit();
    EXPECT_EQ(SavedOnDisk().NowCityId, at.id);
  }
}

}  // namespace
}  // namespace game
