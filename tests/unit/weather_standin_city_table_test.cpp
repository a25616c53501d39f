/*
 * Feeds small JSON tables to CityTable::FromJson and checks that districts are found by id or that
 * the table is refused with a telling message. Names and ids stand in parallel lists joined by
 * position alone, so lists of unequal length must be refused. ErrorOf turns the exception into its
 * text, and gives empty text when loading succeeds.
 */
#include "tools/weather-standin/city_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace weatherstandin {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Only the lists of the first city can be replaced; id 201 stays fixed in the second, so a test
// can clash with it.
json Table(const char* ids = R"(["1", "2"])", const char* districts = R"(["东城区", "西城区"])") {
  return json::parse(std::string(R"({"ProvinceKeyList": ["北京市", "海南省"], "SecondCityList": [
      {"SecondCityKeyList": ["市辖区"], "ThirdCityDic": [{"ThirdCityKeyList": )") +
                     districts + R"(, "CityIdList": )" + ids + R"(}]},
      {"SecondCityKeyList": ["海口市"], "ThirdCityDic": [{"ThirdCityKeyList": ["秀英区"], "CityIdList": ["201"]}]}]})");
}

std::string ErrorOf(const json& table) {
  try {
    CityTable::FromJson(table);
  } catch (const CityTableError& error) {
    return error.what();
  }
  return "";
}

TEST(CityTableTest, FindsEveryDistrictById) {
  const CityTable table = CityTable::FromJson(Table());
  EXPECT_EQ(table.Size(), 3u);
  ASSERT_NE(table.Find("2"), nullptr);
  EXPECT_EQ(*table.Find("2"), (Place{"2", "北京市", "市辖区", "西城区"}));
  EXPECT_EQ(table.Find("201")->city, "海口市");
  EXPECT_EQ(table.Find("3"), nullptr);
  EXPECT_EQ(table.Find(""), nullptr);
}

TEST(CityTableTest, RefusesTablesThatDoNotLineUp) {
  EXPECT_THAT(ErrorOf(Table(R"(["1"])")), HasSubstr("2 names but 1 entries"));
  // Ids must be unique across the whole table, not just within one city.
  EXPECT_THAT(ErrorOf(Table(R"(["1", "201"])")), HasSubstr("city id 201 names both"));
  EXPECT_THAT(ErrorOf(Table(R"(["1", "2a"])")), HasSubstr("\"2a\" is not 1 to 18 decimal digits"));
  // Nineteen digits, one more than allowed.
  EXPECT_THAT(ErrorOf(Table(R"(["1", "1234567890123456789"])")), HasSubstr("decimal digits"));
  EXPECT_THAT(ErrorOf(Table(R"(["1", 2])")), HasSubstr("is not a string"));
  EXPECT_THAT(ErrorOf(json::parse(R"({"ProvinceKeyList": ["北京市"], "SecondCityList": []})")),
              HasSubstr("1 names but 0 entries"));
  EXPECT_THAT(ErrorOf(json::parse(R"({"ProvinceKeyList": []})")), HasSubstr("no \"SecondCityList\""));
}

}  // namespace
}  // namespace weatherstandin
