/*
 * Checks how addresses are split into host, port and request target, how a base and a path are
 * joined, and how form values are escaped. Each test feeds literal strings to one free function,
 * so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/http/http_client.h"

namespace platform {
namespace {

TEST(HttpUrlTest, SplitsAddresses) {
  struct Case {
    std::string url;
    bool ok;
    std::string host;
    int port;
    std::string target;
  };
  // Accepted rows show the defaults: no port gives 80, no path gives "/", and a bare query gains a
  // slash in front. IPv6 brackets are dropped from the host. Port 99999 is refused because ports
  // end at 65535.
  const std::vector<Case> cases = {
      {"http://127.0.0.1:8787/whapi/json/alicityweather/condition", true, "127.0.0.1", 8787,
       "/whapi/json/alicityweather/condition"},
      {"http://example.org", true, "example.org", 80, "/"},
      {"HTTP://example.org?x=1", true, "example.org", 80, "/?x=1"},
      {"http://[::1]:3636/event/", true, "::1", 3636, "/event/"},
      {"http://host:0/", false, "", 0, ""},
      {"http://host:99999/", false, "", 0, ""},
      {"http://host:12ab/", false, "", 0, ""},
      {"ftp://host/", false, "", 0, ""},
      {"127.0.0.1:3636", false, "", 0, ""},
      {"http:///path", false, "", 0, ""},
  };
  for (const Case& test : cases) {
    HttpUrl url;
    EXPECT_EQ(ParseHttpUrl(test.url, url), test.ok) << test.url;
    // Refused addresses leave nothing to compare, so the empty fields in those rows are never
    // read.
    if (!test.ok) continue;
    EXPECT_EQ(url.host, test.host) << test.url;
    EXPECT_EQ(url.port, test.port) << test.url;
    EXPECT_EQ(url.target, test.target) << test.url;
  }
}

TEST(HttpUrlTest, JoinsBaseAndPathWithOneSlash) {
  EXPECT_EQ(JoinUrl("http://127.0.0.1:3636", "/event/"), "http://127.0.0.1:3636/event/");
  EXPECT_EQ(JoinUrl("http://127.0.0.1:3636/", "/event/"), "http://127.0.0.1:3636/event/");
  EXPECT_EQ(JoinUrl("http://127.0.0.1:3636//", "event/"), "http://127.0.0.1:3636/event/");
}

TEST(HttpUrlTest, FormEncodingLeavesDigitsAndEscapesTheRest) {
  EXPECT_EQ(FormEncode("284609"), "284609");
  EXPECT_EQ(FormEncode("a b&c=d"), "a+b%26c%3Dd");
  // The character takes three bytes in UTF-8, and each byte is escaped separately.
  EXPECT_EQ(FormEncode("北"), "%E5%8C%97");
}

}  // namespace
}  // namespace platform
