/*
 * Parses short JSON texts and checks what the reader stores in the fields of two sample structs
 * and a few bare integers, along with the exact message raised when a value does not fit.
 * ReadJsonValue hands a struct to its ReadJson overload, which calls ReadMember for each field, so
 * reading a State goes down through the list to each Slot and an error comes back up the same way.
 * Read and ErrorOf shorten that path to one call, giving either the filled State or the text of
 * the ProgrammingError.
 */
#include "platform/json/json_read.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/failure.h"

namespace json_read_test {

struct Slot {
  int Id = 0;
  std::int64_t GrowedTime = 0;
};

// Being in the same namespace as Slot lets argument-dependent lookup find this overload from
// inside the platform templates.
void ReadJson(const nlohmann::json& json, Slot& out) {
  platform::ReadMember(json, "Id", out.Id);
  platform::ReadMember(json, "GrowedTime", out.GrowedTime);
}

struct State {
  // Entries are optional because a list may hold null: [null,{"Id":4}] gives two elements, the
  // first without a value.
  std::vector<std::optional<Slot>> PlantList;
  double CoinsNum = 0;
  float speed = 0;
  bool isInWheelIncome = false;
  std::string Name;
  // JSON null leaves this without a value, whereas null read into the plain string Name gives "".
  std::optional<std::string> City;
  std::vector<double> BeiList;
};

void ReadJson(const nlohmann::json& json, State& out) {
  platform::ReadMember(json, "PlantList", out.PlantList);
  platform::ReadMember(json, "CoinsNum", out.CoinsNum);
  platform::ReadMember(json, "speed", out.speed);
  platform::ReadMember(json, "isInWheelIncome", out.isInWheelIncome);
  platform::ReadMember(json, "Name", out.Name);
  platform::ReadMember(json, "City", out.City);
  platform::ReadMember(json, "BeiList", out.BeiList);
}

// Starts from a default State, so a member absent from the text shows up as 0, false or empty. The
// name "state" is what error messages quote for the root value.
State Read(const char* text) {
  State state;
  platform::ReadJsonValue(nlohmann::json::parse(text), "state", state);
  return state;
}

// Catches only ProgrammingError. A text that is not well-formed JSON throws the parser's own
// exception, which passes through and fails the test, so cases must be valid JSON holding a wrong
// value.
std::string ErrorOf(const char* text) {
  try {
    Read(text);
  } catch (const platform::ProgrammingError& error) {
    return error.what();
  }
  return "no error";
}

TEST(JsonRead, ReadsMembersInAnyOrderIgnoringUnknownOnes) {
  const State state =
      Read(R"({"speed":2.0,"Later":{"x":1},"CoinsNum":1.5E+24,"isInWheelIncome":true,"Name":"\u5317\u4eac",)"
           R"("City":"x","BeiList":[1.0,1.07],"PlantList":[null,{"GrowedTime":9,"Id":4,"Extra":0}]})");
  EXPECT_EQ(state.speed, 2.0f);
  EXPECT_EQ(state.CoinsNum, 1.5e24);
  EXPECT_TRUE(state.isInWheelIncome);
  // UTF-8 for the two escaped characters U+5317 and U+4EAC, three bytes each.
  EXPECT_EQ(state.Name, "\xe5\x8c\x97\xe4\xba\xac");
  EXPECT_EQ(state.City, "x");
  EXPECT_EQ(state.BeiList, (std::vector<double>{1.0, 1.07}));
  ASSERT_EQ(state.PlantList.size(), 2u);
  EXPECT_FALSE(state.PlantList[0].has_value());
  ASSERT_TRUE(state.PlantList[1].has_value());
  EXPECT_EQ(state.PlantList[1]->Id, 4);
  EXPECT_EQ(state.PlantList[1]->GrowedTime, 9);
}

TEST(JsonRead, MissingMembersKeepTheirValueAndNullsReadAsEmpty) {
  State state;
  // Presets differ from the defaults, so a reader that reset absent members would be noticed.
  state.CoinsNum = 7;
  state.Name = "kept";
  platform::ReadJsonValue(nlohmann::json::parse(R"({"PlantList":null,"City":null,"BeiList":null})"), "state", state);
  EXPECT_EQ(state.CoinsNum, 7);
  EXPECT_EQ(state.Name, "kept");
  EXPECT_TRUE(state.PlantList.empty());
  EXPECT_FALSE(state.City.has_value());
  EXPECT_TRUE(state.BeiList.empty());
  EXPECT_EQ(Read(R"({"Name":null})").Name, "");
}

TEST(JsonRead, NumberConversions) {
  EXPECT_EQ(Read(R"({"CoinsNum":20000})").CoinsNum, 20000.0);  // integer text into a double
  // As a double this text lies slightly above FLT_MAX, yet it rounds to FLT_MAX as a float. A
  // range check made before rounding would refuse it.
  EXPECT_EQ(Read(R"({"speed":3.4028235E+38})").speed, FLT_MAX);
  EXPECT_EQ(Read(R"({"speed":-3.4028235E+38})").speed, -FLT_MAX);
  EXPECT_EQ(Read(R"({"speed":0.1})").speed, 0.1f);

  std::int64_t wide = 0;
  platform::ReadJsonValue(nlohmann::json::parse("-9223372036854775808"), "v", wide);
  EXPECT_EQ(wide, INT64_MIN);
  std::uint64_t unsignedWide = 0;
  // A double would round this number up to 2^64, so it has to stay an integer from the parser to
  // the field.
  platform::ReadJsonValue(nlohmann::json::parse("18446744073709551615"), "v", unsignedWide);
  EXPECT_EQ(unsignedWide, UINT64_MAX);
}

TEST(JsonRead, ErrorsNameTheMember) {
  // The innermost member is named first and each enclosing value adds its own "(in ...)". For a
  // bad Id in the first plant, Id fails, then "PlantList[0]" and then "state" are appended. When
  // the root itself is wrong there is nothing around it, so no suffix follows.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"CoinsNum":"5"})", R"(JSON "CoinsNum": expected a number, found string (in "state"))"},
      {R"({"isInWheelIncome":1})", R"(JSON "isInWheelIncome": expected true or false, found number (in "state"))"},
      {R"({"Name":3})", R"(JSON "Name": expected a string, found number (in "state"))"},
      {R"({"BeiList":{}})", R"(JSON "BeiList": expected an array, found object (in "state"))"},
      {R"({"BeiList":[1,"x"]})", R"(JSON "BeiList[1]": expected a number, found string (in "state"))"},
      {R"({"speed":1e39})", R"(JSON "speed": 1e+39 is out of range for a float (in "state"))"},
      {R"({"PlantList":[3]})", R"(JSON "PlantList[0]": expected an object, found number (in "state"))"},
      {R"({"PlantList":[{"Id":1.5}]})",
       R"(JSON "Id": expected an integer, found number (in "PlantList[0]") (in "state"))"},
      {R"({"PlantList":[{"Id":2147483648}]})",
       R"(JSON "Id": 2147483648 is out of range for a 32-bit signed integer (in "PlantList[0]") (in "state"))"},
      {R"({"PlantList":[{"Id":null}]})",
       R"(JSON "Id": expected an integer, found null (in "PlantList[0]") (in "state"))"},
      {R"([])", R"(JSON "state": expected an object, found array)"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ErrorOf(text), expected) << text;
}

TEST(JsonRead, IntegerRangesFollowTheFieldType) {
  // Generic over the field, so the type of the variable passed in decides which range applies.
  const auto readInto = [](auto& field, const char* text) {
    platform::ReadJsonValue(nlohmann::json::parse(text), "v", field);
  };
  std::int32_t narrow = 0;
  readInto(narrow, "-2147483648");
  EXPECT_EQ(narrow, INT32_MIN);
  EXPECT_THROW(readInto(narrow, "-2147483649"), platform::ProgrammingError);
  std::int64_t wide = 0;
  // One more than INT64_MAX. The parser still accepts it as an unsigned number, so the refusal has
  // to come from the reader.
  EXPECT_THROW(readInto(wide, "9223372036854775808"), platform::ProgrammingError);
  std::uint32_t positive = 0;
  // A negative number must be refused, not wrapped round to 4294967295.
  EXPECT_THROW(readInto(positive, "-1"), platform::ProgrammingError);
  readInto(positive, "4294967295");
  EXPECT_EQ(positive, UINT32_MAX);
}

}  // namespace json_read_test
