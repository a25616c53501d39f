/*
 * Checks how the default private data directory is chosen from environment variables. Each case
 * hands in a lookup function backed by its own map, so the process's real environment plays no
 * part.
 */
#include "platform/runtime/app_paths.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace platform {
namespace {

TEST(DefaultPrivateDataDirectory, FollowsTheXdgRules) {
  struct Case {
    std::string name;
    std::map<std::string, std::string> env;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"XDG_DATA_HOME wins", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ana"}}, "/data/tarnvale"},
      {"a relative XDG_DATA_HOME is ignored",
       {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ana"}},
       "/home/ana/.local/share/tarnvale"},
      {"HOME alone", {{"HOME", "/home/ana"}}, "/home/ana/.local/share/tarnvale"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto env = [&](const std::string& name) -> std::optional<std::string> {
      const auto found = c.env.find(name);
      if (found == c.env.end()) return std::nullopt;
      return found->second;
    };
    EXPECT_EQ(DefaultPrivateDataDirectory(env), std::filesystem::path(c.expected));
  }
  // With neither XDG_DATA_HOME nor HOME to be found there is no base to build the path on, so the
  // call must throw.
  EXPECT_THROW(DefaultPrivateDataDirectory([](const std::string&) { return std::optional<std::string>(); }),
               AppPathsError);
}

}  // namespace
}  // namespace platform
