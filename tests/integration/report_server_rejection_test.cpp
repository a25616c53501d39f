// Bodies the report server must refuse: each gets its status and a reason
// naming the fault, and none leaves a row behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/report_bodies.h"
#include "support/running_report_server.h"
#include "tools/report-server/report_parser.h"

namespace report_server {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Sends one faulty request after another to a single server and checks the status and the reason
// in each reply, then that both tables are still empty. Rejections builds the table of cases from
// a valid record, and the small helpers change one thing in it, so that the reason names the fault
// under test. Faults a JSON library would not write are made by editing the finished text. A last
// test covers methods the endpoints do not accept.
struct Rejection {
  const char* what;
  std::string body;
  int status;
  std::string reason;  // part of the "error" text
  std::string content_type = "application/json";
  std::string path = "/event/";
};

// Assigning replaces an existing member or adds a new one, so this serves both wrong values
// ("value" as "0") and unknown members ("colour").
std::string EventWith(const char* member, const json& value) {
  json record = NeedSendJson("启动");
  record[member] = value;
  return EventBody(record);
}

std::string EventWithout(const char* member) {
  json record = NeedSendJson("启动");
  record.erase(member);
  return EventBody(record);
}

std::string StageWith(const char* member, const json& value) {
  json record = StageJson("1");
  record[member] = value;
  return StageBody(record);
}

std::string StageWithout(const char* member) {
  json record = StageJson("1");
  record.erase(member);
  return StageBody(record);
}

// The last member of a valid event body replaced by raw JSON text, for
// numbers no JSON library would write.
std::string EventWithRawCreated(const std::string& raw) {
  const std::string body = EventBody(NeedSendJson("启动"));
  // Must match the written body character for character: if it were not found, replace would throw
  // std::out_of_range rather than send an unchanged body.
  const std::string marker = "\"created\":1609459200";
  std::string changed = body;
  changed.replace(body.find(marker), marker.size(), "\"created\":" + raw);
  return changed;
}

// The byte 0xff never occurs in valid UTF-8. It is put in after the body is written, since
// nlohmann's dump throws on such a string by default; "@@" only marks the place.
std::string InvalidUtf8Name() {
  std::string body = EventWith("name", "@@");
  return body.replace(body.find("@@"), 2, "\xff");
}

// Body, record and the innermost custom object make three levels, and each pass wraps one more
// around custom. For 33 levels the loop runs 30 times: 30 + 3 = 33.
std::string NestedStage(int levels) {
  json custom = json::object();
  for (int level = 0; level < levels - 3; ++level) custom = {{"k", custom}};
  return StageWith("custom", custom);
}

std::vector<Rejection> Rejections() {
  const std::string valid = EventBody(NeedSendJson("启动"));
  json padded = NeedSendJson("");
  // One byte over the limit: a body of S bytes with an empty name gets kMaxBodyBytes + 1 - S
  // one-byte letters.
  padded["name"] = std::string(kMaxBodyBytes + 1 - EventBody(padded).size(), 'n');
  // An Android record already carries adid, so adding idfa gives it two platform ids.
  json android_and_ios = NeedSendAndroidJson("启动", "a");
  android_and_ios["idfa"] = "i";

  // The numbers sit one step outside their type: 2147483648 is the int32 maximum plus one,
  // 9223372036854775808 the int64 maximum plus one. 2.0 is refused although whole, as the written
  // form decides. Strings with a NUL are given a length, because the constructor would otherwise
  // stop at the NUL. The repeated record joins two valid bodies by dropping the closing brace of
  // one and the opening brace of the other. Rows with extra values at the end override the default
  // content type and path.
  return {
      {"empty body", "", 400, "malformed JSON"},
      {"not JSON", "{\"event\": ", 400, "malformed JSON"},
      {"text after the record", valid + " {}", 400, "malformed JSON"},
      {"invalid UTF-8", InvalidUtf8Name(), 400, "malformed JSON"},
      {"an array", "[" + valid + "]", 400, "body must be a JSON object"},
      {"no record", "{}", 400, "exactly one record"},
      {"two records", R"({"event": {}, "stage": {}})", 400, "exactly one record"},
      {"unknown kind", R"({"click": {}})", 400, "unknown record kind \"click\""},
      {"record not an object", R"({"event": [1]})", 400, "event must be a JSON object"},
      {"event lacks created", EventWithout("created"), 400, "event lacks member \"created\""},
      {"event lacks name", EventWithout("name"), 400, "event lacks member \"name\""},
      {"value as text", EventWith("value", "0"), 400, "\"value\" must be a 32-bit integer"},
      {"value as fraction", EventWith("value", 1.5), 400, "\"value\" must be a 32-bit integer"},
      {"value as whole float", EventWith("value", 2.0), 400, "\"value\" must be a 32-bit integer"},
      {"value as bool", EventWith("value", true), 400, "\"value\" must be a 32-bit integer"},
      {"value above int32", EventWith("value", 2147483648LL), 400, "32-bit integer"},
      {"income below int32", EventWith("income", -2147483649LL), 400, "\"income\" must be a 32-bit"},
      {"created above int64", EventWithRawCreated("9223372036854775808"), 400, "\"created\" must be a 64-bit integer"},
      {"created beyond any integer", EventWithRawCreated("184467440737095516160"), 400,
       "\"created\" must be a 64-bit integer"},
      {"created in exponent form", EventWithRawCreated("1.6e9"), 400, "64-bit integer"},
      {"a number beyond a double", EventWithRawCreated("1e400"), 400, "a number is out of range"},
      {"a negative number beyond a double", EventWithRawCreated("-1e400"), 400, "a number is out of range"},
      {"a beyond-double number inside custom",
       StageWith("custom", json::object())
           .replace(StageWith("custom", json::object()).find("{}"), 2, R"({"big": 2e308})"),
       400, "a number is out of range"},
      {"name with a NUL character", EventWith("name", std::string("a\0b", 3)), 400,
       "event member \"name\" holds a NUL character"},
      {"sid with a NUL character", StageWith("sid", std::string("\0", 1)), 400,
       "stage member \"sid\" holds a NUL character"},
      {"name null", EventWith("name", nullptr), 400, "\"name\" must be a string"},
      {"uid a number", EventWith("uid", 7), 400, "\"uid\" must be a string"},
      {"adid a number", EventWith("adid", 7), 400, "\"adid\" must be a string"},
      {"unknown member", EventWith("colour", "red"), 400, "event has unknown member \"colour\""},
      {"two platform ids", EventBody(android_and_ios), 400, "more than one of"},
      {"repeated member",
       R"({"event": {"name": "a", "name": "b", "uid": "", "uid_field": "", "app_name": "",)"
       R"( "phone_platform": "", "value": 0, "income": 0, "version": "", "created": 0}})",
       400, "repeated member \"name\""},
      {"repeated record", valid.substr(0, valid.size() - 1) + "," + valid.substr(1), 400, "repeated member \"event\""},
      {"stage lacks custom", StageWithout("custom"), 400, "stage lacks member \"custom\""},
      {"custom an array", StageWith("custom", json::array()), 400, "\"custom\" must be an object"},
      {"custom a string", StageWith("custom", "{}"), 400, "\"custom\" must be an object"},
      {"time a float", StageWith("time", 0.0), 400, "\"time\" must be a 32-bit integer"},
      {"stage with an event member", StageWith("name", "x"), 400, "stage has unknown member \"name\""},
      {"nesting one level too deep", NestedStage(kMaxNestingDepth + 1), 400, "nesting deeper than 32 levels"},
      {"body one byte over the limit", EventBody(padded), 400, "body larger than 65536 bytes"},
      {"body far over the limit", std::string(1 << 20, ' '), 400, "body larger than 65536 bytes"},
      {"sent as text", valid, 415, "Content-Type must be application/json", "text/plain"},
      {"sent without a type", valid, 415, "Content-Type must be application/json", ""},
      {"path without its slash", valid, 404, "no such endpoint", "application/json", "/event"},
  };
}

class ReportServerRejection : public ::testing::TestWithParam<Backend> {};
// The generator puts the database's name into the test name, so a failure shows which one it came
// from.
INSTANTIATE_TEST_SUITE_P(BothDatabases, ReportServerRejection, ::testing::Values(Backend::kSqlite, Backend::kPostgres),
                         [](const auto& info) { return BackendName(info.param); });

TEST_P(ReportServerRejection, RefusesEachFaultWithItsReasonAndStoresNothing) {
  RunningReportServer server(GetParam());
  // One client sends all the cases, so the server also has to keep answering after each refusal.
  auto client = server.Client();
  for (const Rejection& rejection : Rejections()) {
    SCOPED_TRACE(rejection.what);
    const auto result = client.Post(rejection.path, rejection.body, rejection.content_type);
    ASSERT_TRUE(result) << httplib::to_string(result.error());
    EXPECT_EQ(result->status, rejection.status);
    EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
    // With exceptions off, a reply that is not JSON becomes a discarded value, which fails the
    // object check below instead of throwing out of the test.
    const json reply = json::parse(result->body, nullptr, false);
    ASSERT_TRUE(reply.is_object()) << result->body;
    // A reply without "error" reads as empty text, which contains none of the reasons in the table
    // and so fails.
    EXPECT_THAT(reply.value("error", ""), HasSubstr(rejection.reason));
  }
  // The counts are taken once, after all the cases, so a stray row shows that some case stored
  // something but not which.
  server.Stop();
  EXPECT_EQ(server.Stored().Text("SELECT count(*) FROM events"), "0");
  EXPECT_EQ(server.Stored().Text("SELECT count(*) FROM stages"), "0");
}

// A known path with the wrong method is answered with 404, like an unknown path, and not with 405.
TEST(ReportServerRouting, WrongMethodsFindNoEndpoint) {
  RunningReportServer server;
  auto client = server.Client();
  const auto get_event = client.Get("/event/");
  ASSERT_TRUE(get_event);
  EXPECT_EQ(get_event->status, 404);
  const auto post_summary = client.Post("/summary", "{}", "application/json");
  ASSERT_TRUE(post_summary);
  EXPECT_EQ(post_summary->status, 404);
}

}  // namespace
}  // namespace report_server
