// Placing an IP-location answer in the city table.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/log.h"
#include "weather/city_id_dic.h"
#include "weather/city_info.h"
#include "weather/city_match.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// The lists are parallel: a province's index picks its entry in SecondCityList, a city's index
// picks its ThirdCityDic entry, and a district's index picks its id. 南岗区 is province 1, city 0,
// district 1, hence id "11". The table is parsed during static initialization, so text that the
// parser refuses would end the program before a test runs.
const CityIDDic kTable = ParseCityIDDic(R"({
  "ProvinceKeyList": ["北京市", "黑龙江省", "广东省", "江苏省", "河北省"],
  "SecondCityList": [
    {"SecondCityKeyList": ["市辖区"],
     "ThirdCityDic": [{"ThirdCityKeyList": ["东城区", "西城区"], "CityIdList": ["1", "2"]}]},
    {"SecondCityKeyList": ["哈尔滨市", "齐齐哈尔市"],
     "ThirdCityDic": [{"ThirdCityKeyList": ["道里区", "南岗区"], "CityIdList": ["10", "11"]},
                      {"ThirdCityKeyList": ["龙沙区"], "CityIdList": ["12"]}]},
    {"SecondCityKeyList": ["广州市", "东莞市", "中山市"],
     "ThirdCityDic": [{"ThirdCityKeyList": ["越秀区"], "CityIdList": ["20"]},
                      {"ThirdCityKeyList": ["东莞市"], "CityIdList": ["21"]},
                      {"ThirdCityKeyList": ["中山市"], "CityIdList": ["22"]}]},
    {"SecondCityKeyList": ["南京市"],
     "ThirdCityDic": [{"ThirdCityKeyList": ["玄武区"], "CityIdList": ["30"]}]},
    {"SecondCityKeyList": ["石家庄市", "唐山市"],
     "ThirdCityDic": [{"ThirdCityKeyList": ["长安区"], "CityIdList": ["40"]},
                      {"ThirdCityKeyList": ["唐山市汉沽管理区", "路北区"], "CityIdList": ["41", "42"]}]}]})");

// Builds a successful answer with status 0. The address goes into the content, the outer address
// stays empty, and an empty district stands for an answer that names none.
CityInfo Answer(const std::string& province, const std::string& address, const std::string& city,
                const std::string& district = "") {
  Address_Detail detail;
  detail.province = province;
  detail.city = city;
  detail.district = district;
  return CityInfo{"", Content{address, detail, std::nullopt}, 0};
}

// An empty expected value means that the answer must not be placed at all, as opposed to falling
// back to a province's first district.
struct MatchCase {
  const char* name;
  CityInfo answer;
  std::optional<CityChoice> expected;
};

TEST(CityMatch, PlacesTheAnswerAsTheTableAllows) {
  // Names match by containment: "江" is part of both 黑龙江省 and 江苏省, and the later one wins, giving
  // "30". A city can match through the address or the city field, so address 东莞市 with city 中山市
  // matches two cities and again the later one wins, "22". A named district counts only inside the
  // matched city, so 南岗区 together with 齐齐哈尔市 falls back to "10". Where no city matches, as for
  // 北京市, a named district is still found, "2".
  const std::vector<MatchCase> cases = {
      {"municipality: no city is named like it, so its first district", Answer("北京市", "北京市", "北京市"),
       CityChoice{"1", "东城区"}},
      {"city found but none of its districts: the province's first district",
       Answer("黑龙江省", "黑龙江省齐齐哈尔市", "齐齐哈尔市"), CityChoice{"10", "道里区"}},
      {"city and district of the same name", Answer("广东省", "广东省东莞市", "东莞市"), CityChoice{"21", "东莞市"}},
      {"city missing from the table: the province's first district", Answer("广东省", "广东省深圳市", "深圳市"),
       CityChoice{"20", "越秀区"}},
      {"a later matching city replaces an earlier one", Answer("广东省", "东莞市", "中山市"),
       CityChoice{"22", "中山市"}},
      {"a later matching province replaces an earlier one", Answer("江", "", ""), CityChoice{"30", "玄武区"}},
      {"province missing from the table", Answer("火星省", "火星省", "火星市"), std::nullopt},
      {"no province named: nothing, not every province", Answer("", "北京市", "北京市"), std::nullopt},
      {"no address: the city alone decides", Answer("广东省", "", "东莞市"), CityChoice{"21", "东莞市"}},
      {"the district the answer names", Answer("黑龙江省", "黑龙江省哈尔滨市", "哈尔滨市", "南岗区"),
       CityChoice{"11", "南岗区"}},
      {"a named district before one named like its city", Answer("河北省", "河北省唐山市", "唐山市", "路北区"),
       CityChoice{"42", "路北区"}},
      {"no district named: the one named like its city", Answer("河北省", "河北省唐山市", "唐山市"),
       CityChoice{"41", "唐山市汉沽管理区"}},
      {"a named district its city lacks: the province's first district",
       Answer("黑龙江省", "黑龙江省哈尔滨市", "哈尔滨市", "长安区"), CityChoice{"10", "道里区"}},
      {"a municipality's named district", Answer("北京市", "北京市", "北京市", "西城区"), CityChoice{"2", "西城区"}},
      {"a named district in another city than the one named: the province's first district",
       Answer("黑龙江省", "黑龙江省齐齐哈尔市", "齐齐哈尔市", "南岗区"), CityChoice{"10", "道里区"}},
      {"no content", CityInfo{"", std::nullopt, 101}, std::nullopt},
      {"content without details", CityInfo{"", Content{"北京市", std::nullopt, std::nullopt}, 0}, std::nullopt},
  };
  // The case name is printed on failure, and a failing row does not stop the remaining ones.
  for (const MatchCase& each : cases) EXPECT_EQ(MatchCity(kTable, each.answer), each.expected) << each.name;
}

TEST(CityMatch, LogsEachStep) {
  // Logging is a process-wide switch, so its state is kept and put back before the checks.
  const bool wasEnabled = platform::Log::Enabled();
  platform::Log::SetEnabled(true);
  ::testing::internal::CaptureStderr();
  // This answer matches at all three levels, province, city and district, so each step has
  // something to log. The choice itself is covered by the table of cases.
  MatchCity(kTable, Answer("广东省", "广东省东莞市", "东莞市"));
  const std::string logged = ::testing::internal::GetCapturedStderr();
  platform::Log::SetEnabled(wasEnabled);
  EXPECT_THAT(logged, HasSubstr("匹配了省广东省\n"));
  // The newline belongs to the expected text: it requires the line to end right after the digit.
  EXPECT_THAT(logged, HasSubstr("匹配了2\n"));
  EXPECT_THAT(logged, HasSubstr("匹配了3\n"));
}

}  // namespace
}  // namespace game
