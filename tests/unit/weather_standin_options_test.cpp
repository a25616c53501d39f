/*
 * Checks how a command line becomes StandinOptions. Parse lets each test write its arguments as a
 * braced list, without a program name in front. Flags that are absent leave defaults or empty
 * optionals, a value may follow after = or as the next argument, and repeated faults are collected
 * in order. The bad lines must throw OptionError instead of being skipped.
 */
#include "tools/weather-standin/standin_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace weatherstandin {
namespace {

StandinOptions Parse(std::vector<std::string_view> args) { return ParseOptions(args); }

TEST(StandinOptionsTest, DefaultsListenOnTheGamesAddress) {
  const StandinOptions options = Parse({});
  // The loopback address, so by default just programs on the same machine can connect.
  EXPECT_EQ(options.host, "127.0.0.1");
  EXPECT_EQ(options.port, 8787);
  // An empty optional keeps "not given" apart from a value that was given.
  EXPECT_FALSE(options.settingsFile);
  EXPECT_FALSE(options.appCode);
  EXPECT_FALSE(options.now);
  EXPECT_EQ(options.ipCity, IpCity{});
  EXPECT_TRUE(options.faults.empty());
  EXPECT_FALSE(options.dataDir);
  EXPECT_FALSE(options.version);
}

TEST(StandinOptionsTest, ReadsEveryFlagInBothForms) {
  // --quiet stands right before another flag, which shows that a switch does not swallow the next
  // argument.
  const StandinOptions options = Parse({"--host=0.0.0.0",
                                        "--port",
                                        "0",
                                        "--settings",
                                        "s.json",
                                        "--app-code=abc",
                                        "--token-day15",
                                        "d15",
                                        "--token-life=lf",
                                        "--ak",
                                        "key",
                                        "--city-table",
                                        "c.json",
                                        "--now",
                                        "2025-01-31 10:00:00",
                                        "--ip-province",
                                        "广东省",
                                        "--ip-city=深圳市",
                                        "--ip-district",
                                        "南山区",
                                        "--ip-address",
                                        "南山区",
                                        "--fault",
                                        "day15:status=500",
                                        "--fault=ip:malformed",
                                        "--quiet",
                                        "--data-dir",
                                        "d",
                                        "--version"});
  EXPECT_EQ(options.host, "0.0.0.0");
  // Zero is accepted although it is no port to connect to; by socket convention it asks the system
  // for a free one.
  EXPECT_EQ(options.port, 0);
  EXPECT_EQ(options.settingsFile, std::filesystem::path("s.json"));
  EXPECT_EQ(options.appCode, "abc");
  // The tokens are indexed by query kind, and one that was not given stays empty while others are
  // set.
  EXPECT_EQ(options.tokens[static_cast<std::size_t>(QueryKind::Day15)], "d15");
  EXPECT_EQ(options.tokens[static_cast<std::size_t>(QueryKind::Life)], "lf");
  EXPECT_FALSE(options.tokens[static_cast<std::size_t>(QueryKind::Air)]);
  EXPECT_EQ(options.ak, "key");
  EXPECT_EQ(options.cityTable, std::filesystem::path("c.json"));
  // Date and time arrive as one argument with a space inside.
  EXPECT_EQ(options.now, platform::DateTime(2025, 1, 31, 10, 0, 0));
  EXPECT_EQ(options.ipCity, (IpCity{"广东省", "深圳市", "南山区", "南山区"}));
  ASSERT_EQ(options.faults.size(), 2u);
  EXPECT_EQ(options.faults[0].first, FaultTarget::Day15);
  EXPECT_EQ(options.faults[1].first, FaultTarget::Ip);
  EXPECT_TRUE(options.quiet);
  EXPECT_EQ(options.dataDir, std::filesystem::path("d"));
  EXPECT_TRUE(options.version);
}

TEST(StandinOptionsTest, RefusesBadCommandLines) {
  // 70000 is above the highest port, 65535; "80x" must not be read as 80; 30 February is no date;
  // and switches such as --quiet refuse a value.
  const std::vector<std::vector<std::string_view>> bad = {
      {"--port"},
      {"--port", "70000"},
      {"--port", "-1"},
      {"--port", "80x"},
      {"--now", "today"},
      {"--now", "2025-02-30 10:00:00"},
      {"--fault", "sun:status=500"},
      {"--token-moon", "x"},
      {"--quiet=yes"},
      {"--colour"},
      {"extra"},
      {"--version=2"},
  };
  // A bad fault text has to surface as OptionError here, though the fault parser itself reports
  // FaultError.
  for (const auto& args : bad) EXPECT_THROW(Parse(args), OptionError) << args.front();
}

}  // namespace
}  // namespace weatherstandin
