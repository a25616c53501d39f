// The desktop host activity: one JSON line per analytics event, appended.

#include "platform/native/analytics_event_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/native/host_activity.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/wall_clock.h"
#include "support/temp_home.h"

namespace platform {
namespace {

// Returns an empty list when the file cannot be opened, so callers check the number of lines
// before they index into it.
std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

class AnalyticsEventFileTest : public ::testing::Test {
 protected:
  game::TempHome home;
  // 08:00 local time at an offset of 8 hours is midnight UTC, which is why the expected stamps
  // read 00:00:00Z. The clock is declared before the scope that installs it, so it is destroyed
  // after that scope ends.
  ManualWallClock clock{DateTime(2021, 1, 1, 8, 0, 0, 0, DateTimeKind::Local), TimeSpan::FromHours(8)};
  ScopedWallClock installed{clock};
};

TEST_F(AnalyticsEventFileTest, IsTheDefaultHostActivity) {
  EXPECT_EQ(HostActivity::CurrentActivity(), &AnalyticsEventFile::Instance());
  {
    // Installing null means no activity at all, not a return to the default. The default comes
    // back when the scope ends.
    ScopedHostActivity none(nullptr);
    EXPECT_EQ(HostActivity::CurrentActivity(), nullptr);
  }
  EXPECT_EQ(HostActivity::CurrentActivity(), &AnalyticsEventFile::Instance());
}

TEST_F(AnalyticsEventFileTest, EachEventIsAppendedAsOneLine) {
  const std::filesystem::path path = home.Path() / "analytics-events.jsonl";
  ASSERT_EQ(AnalyticsEventFile::Path(), path);

  const std::string show =
      R"({"lev":7,"ad_type":"reward","ad_position":"\u8F6C\u76D8","ad_reason":"\u8F6C\u76D8","ad_reasonid":0})";
  AnalyticsEventFile::Instance().LogEvent("gt_log_in", R"({"lev":1})");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // The mask drops the file type bits. The file the first event creates must be readable and
  // writable by its owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // The step of 1.5 s shows up as 01.5Z in the second stamp, while a whole second is written
  // without a fraction.
  clock.Advance(TimeSpan::FromMilliseconds(1500));
  AnalyticsEventFile::Instance().LogEvent("gt_ad_button_show", show);

  const std::vector<std::string> lines = Lines(path);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"name":"gt_log_in","payload":{"lev":1},"time":"2021-01-01T00:00:00Z"})");
  // The payload is expected character for character, escapes included, so it must be copied into
  // the line and not parsed and written again.
  EXPECT_EQ(lines[1], R"({"name":"gt_ad_button_show","payload":)" + show + R"(,"time":"2021-01-01T00:00:01.5Z"})");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["payload"]["ad_reason"], "转盘");
}

TEST_F(AnalyticsEventFileTest, APayloadThatIsNotAJsonObjectIsRefusedAndNothingIsWritten) {
  // Covers empty text, an unfinished object, valid JSON that is not an object, and an object
  // followed by more text. One bad payload would otherwise spoil its line for every reader.
  for (const std::string payload : {"", "{", "[1]", "7", "{\"lev\":1} trailing"}) {
    SCOPED_TRACE(payload);
    EXPECT_THROW(AnalyticsEventFile::Instance().LogEvent("gt_log_in", payload), ProgrammingError);
  }
  EXPECT_FALSE(std::filesystem::exists(AnalyticsEventFile::Path()));
}

TEST_F(AnalyticsEventFileTest, TheFileIsRotatedBySizeKeepingOnePreviousFile) {
  AnalyticsEventFile& file = AnalyticsEventFile::Instance();
  // A line here is about 70 bytes, so roughly four events fill the file and twenty events rotate
  // it several times.
  file.SetRotateBytes(300);
  const std::filesystem::path previous = AnalyticsEventFile::Path().string() + ".1";
  std::vector<std::uintmax_t> sizes;
  for (int i = 0; i < 20; ++i) {
    file.LogEvent("gt_log_in", "{\"lev\":" + std::to_string(i) + "}");
    sizes.push_back(std::filesystem::file_size(AnalyticsEventFile::Path()));
  }
  // The instance is shared by the whole process, so the small limit must not leak into other
  // tests.
  file.SetRotateBytes(AnalyticsEventFile::kDefaultRotateBytes);
  for (std::uintmax_t size : sizes) EXPECT_LE(size, 300u);
  // The newest events are in the file, the ones before them in the previous file, whole lines each.
  const std::vector<std::string> current = Lines(AnalyticsEventFile::Path());
  const std::vector<std::string> before = Lines(previous);
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(nlohmann::json::parse(current.back())["payload"]["lev"], 19);
  const int firstCurrent = nlohmann::json::parse(current.front())["payload"]["lev"];
  // The last event of the previous file comes directly before the first of the current one, so no
  // event is lost or written twice at a rotation.
  EXPECT_EQ(nlohmann::json::parse(before.back())["payload"]["lev"], firstCurrent - 1);
  EXPECT_EQ(std::filesystem::status(AnalyticsEventFile::Path()).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace platform
