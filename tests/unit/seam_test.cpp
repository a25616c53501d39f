// Seams: a call reaches the connected function, else the fallback; every
// seam alive is listed, and the unconnected ones are reported by name.

#include "platform/runtime/seam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// Looks through a fresh list on each call, so a seam destroyed between two calls is not touched.
bool Listed(const std::string& name) {
  const std::vector<const SeamBase*> seams = AllSeams();
  return std::any_of(seams.begin(), seams.end(), [&](const SeamBase* seam) { return seam->Name() == name; });
}

bool ReportedUnconnected(const std::string& name) {
  const std::vector<std::string> names = UnconnectedSeams();
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The fallback negates and the connected function doubles, so for 4 the result tells which one
// ran: -4 or 8.
TEST(Seams, ACallReachesTheConnectedFunctionElseTheFallback) {
  Seam<int(int)> scaled{"test.scaled", [](int value) { return -value; }};
  EXPECT_FALSE(scaled.IsConnected());
  EXPECT_EQ(scaled(4), -4) << "the fallback while unconnected";
  scaled = [](int value) { return 2 * value; };
  EXPECT_TRUE(scaled.IsConnected());
  EXPECT_EQ(scaled(4), 8);
  scaled.Disconnect();
  EXPECT_EQ(scaled(4), -4);
  scaled = [](int value) { return 2 * value; };
  scaled = nullptr;
  EXPECT_FALSE(scaled) << "an empty function disconnects";

  // With neither a function nor a fallback the call still returns, here with an empty string, and
  // a void seam simply does nothing.
  Seam<std::string()> bare{"test.bare"};
  EXPECT_EQ(bare(), "") << "no function at all: a value-initialised result";
  Seam<void()> silent{"test.silent"};
  silent();
}

// Being listed depends on the seam's lifetime, being reported on its connection. Connecting and
// disconnecting therefore change the second alone.
TEST(Seams, TheListHoldsEverySeamAliveAndReportsTheUnconnected) {
  // Held by pointer so that the seam can be destroyed in the middle of the test.
  auto held = std::make_unique<Seam<void()>>("test.held", [] {});
  EXPECT_TRUE(Listed("test.held"));
  EXPECT_TRUE(ReportedUnconnected("test.held")) << "a fallback does not count as connected";
  *held = [] {};
  EXPECT_TRUE(Listed("test.held"));
  EXPECT_FALSE(ReportedUnconnected("test.held"));
  held->Disconnect();
  EXPECT_TRUE(ReportedUnconnected("test.held"));
  held.reset();
  EXPECT_FALSE(Listed("test.held")) << "a seam leaves the list with its holder";
  EXPECT_FALSE(ReportedUnconnected("test.held"));
}

}  // namespace
}  // namespace platform
