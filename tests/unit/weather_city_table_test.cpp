// The city table: the packaged "Data/CityId" and the checks on its shape.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data_tables_fixtures.h"
#include "platform/runtime/failure.h"
#include "weather/city_id_dic.h"

namespace game {
namespace {

using ::testing::HasSubstr;

TEST(CityIDDicTable, PackagedTableHasEveryProvinceAndUniqueDigitIds) {
  // The data root must be in place before the table is loaded, and it stays so until the test
  // ends.
  tables_test::ScopedDataRoot root{tables_test::RepositoryDir() / "data"};
  const CityIDDic table = LoadCityIDDic();
  // Fatal on a mismatch, because front() and back() on an empty list are undefined.
  ASSERT_EQ(table.ProvinceKeyList.size(), 34u);
  EXPECT_EQ(table.ProvinceKeyList.front(), "北京市");
  EXPECT_EQ(table.ProvinceKeyList.back(), "台湾省");

  // The set drops repeated ids while the counter below counts every district, so the two sizes
  // agree only if no id occurs twice.
  std::set<std::string> ids;
  std::size_t districts = 0;
  std::string named2;
  for (std::size_t i = 0; i < table.SecondCityList.size(); ++i) {
    for (const ThirdCityDic& city : table.SecondCityList[i].ThirdCityDic) {
      for (std::size_t k = 0; k < city.CityIdList.size(); ++k) {
        ++districts;
        ids.insert(city.CityIdList[k]);
        // Joins the province and the district and leaves out the city between them, so id "2"
        // reads 北京市西城区.
        if (city.CityIdList[k] == "2") named2 = table.ProvinceKeyList[i] + city.ThirdCityKeyList[k];
      }
    }
  }
  EXPECT_EQ(ids.size(), districts) << "an id names two districts";
  EXPECT_GT(districts, 3000u);
  EXPECT_EQ(named2, "北京市西城区") << "the default city id must be a real district";
}

TEST(CityIDDicTable, MalformedTablesAreRefusedWithTheReason) {
  // Apart from the text that is cut off, each row is well-formed JSON that breaks one rule of
  // shape, for example two provinces with a single city list, or two districts with one id. Ids
  // must be strings of digits, so both "1a" and the bare number 1 are refused.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"not JSON", R"({"ProvinceKeyList": [)"},
      {"one province too few", R"({"ProvinceKeyList": ["A", "B"], "SecondCityList": [
         {"SecondCityKeyList": ["a"], "ThirdCityDic": [{"ThirdCityKeyList": ["x"], "CityIdList": ["1"]}]}]})"},
      {"a city without districts", R"({"ProvinceKeyList": ["A"], "SecondCityList": [
         {"SecondCityKeyList": ["a"], "ThirdCityDic": [{"ThirdCityKeyList": [], "CityIdList": []}]}]})"},
      {"an id missing", R"({"ProvinceKeyList": ["A"], "SecondCityList": [
         {"SecondCityKeyList": ["a"], "ThirdCityDic": [{"ThirdCityKeyList": ["x", "y"], "CityIdList": ["1"]}]}]})"},
      {"an id that is not digits", R"({"ProvinceKeyList": ["A"], "SecondCityList": [
         {"SecondCityKeyList": ["a"], "ThirdCityDic": [{"ThirdCityKeyList": ["x"], "CityIdList": ["1a"]}]}]})"},
      {"an id sent as a number", R"({"ProvinceKeyList": ["A"], "SecondCityList": [
         {"SecondCityKeyList": ["a"], "ThirdCityDic": [{"ThirdCityKeyList": ["x"], "CityIdList": [1]}]}]})"},
  };
  for (const auto& [name, text] : cases) {
    try {
      ParseCityIDDic(text);
      // Reached only when the parser did not throw; the failure is not fatal, so the other rows
      // still run.
      ADD_FAILURE() << name << ": accepted";
    } catch (const platform::ProgrammingError& error) {
      // Broken JSON has to arrive as the same exception type as a wrong shape, and each message
      // must name the table.
      EXPECT_THAT(error.what(), HasSubstr("Data/CityId")) << name;
    }
  }
}

}  // namespace
}  // namespace game
