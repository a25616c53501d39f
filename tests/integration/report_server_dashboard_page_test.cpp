// The dashboard page in headless Chromium against a server filled with the
// dashboard fixture: the charts are drawn with the fixture's numbers (read
// back from the drawn bars and points, and from the tables beside them),
// the screenshot shows them, and the page asks nothing of any other host.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/crypto/base64.h"
#include "support/dashboard_fixture.h"
#include "support/headless_chromium.h"
#include "support/png_pixels.h"
#include "support/running_report_server.h"

namespace report_server {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

constexpr int kWidth = 1280;
constexpr int kHeight = 1400;

// Everything the checks need, read out of the page in one go.
constexpr const char* kReadPage = R"js(JSON.stringify({
  window: document.getElementById('window').textContent,
  charts: Object.fromEntries([...document.querySelectorAll('canvas')].map((canvas) => {
    const box = canvas.getBoundingClientRect();
    return [canvas.id, {drawn: JSON.parse(canvas.dataset.drawn || 'null'),
                        box: [box.left, box.top, box.width, box.height]}];
  })),
  tables: Object.fromEntries([...document.querySelectorAll('table')].map((table) => [table.id,
      [...table.rows].map((row) => [...row.cells].map((cell) => cell.textContent))])),
  requests: performance.getEntriesByType('resource').map((entry) => entry.name)
}))js";

// Where a person can look at the screenshot after a run (beside the test
// program, when that folder may be written).
std::filesystem::path ScreenshotFile() {
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dashboard-artifacts";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder / "dashboard.png";
}

// Pixels of the chart's box that are close to the colour (#rrggbb).
int PixelsNear(const PngPixels& shot, const json& box, int red, int green, int blue) {
  int found = 0;
  const int left = static_cast<int>(box[0].get<double>());
  const int top = static_cast<int>(box[1].get<double>());
  for (int y = top; y < std::min(shot.Height(), top + static_cast<int>(box[3].get<double>())); ++y) {
    for (int x = left; x < std::min(shot.Width(), left + static_cast<int>(box[2].get<double>())); ++x) {
      const Rgba pixel = shot.At(x, y);
      if (std::abs(pixel.r - red) < 24 && std::abs(pixel.g - green) < 24 && std::abs(pixel.b - blue) < 24) ++found;
    }
  }
  return found;
}

TEST(ReportServerDashboardPage, ChromiumDrawsTheFixtureNumbersInEveryChart) {
  const auto database = std::make_shared<TestDatabase>(Backend::kSqlite);
  FillDashboardFixture(*database);
  RunningReportServer server(database);

  HeadlessChromium chromium(kWidth, kHeight);
  const std::string page = chromium.OpenPage();
  chromium.Call("Emulation.setDeviceMetricsOverride",
                {{"width", kWidth}, {"height", kHeight}, {"deviceScaleFactor", 1}, {"mobile", false}}, page);
  chromium.Call("Page.navigate", {{"url", server.BaseUrl() + "/?days=9"}}, page);
  std::string state;
  for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
       std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
    state = chromium.Evaluate(page, "document.body ? document.body.dataset.state : ''").get<std::string>();
    if (state != "loading" && !state.empty()) break;
  }
  ASSERT_EQ(state, "ready");
  const json read = json::parse(chromium.Evaluate(page, kReadPage).get<std::string>());

  const auto days = LastDays(9);
  EXPECT_EQ(read["window"], "From " + days.front() + " to " + days.back() + " (UTC, by arrival at the server)");
  const json& charts = read["charts"];
  // Stacked bars: one series per event name, one bar per day.
  EXPECT_EQ(charts["events-chart"]["drawn"], json::parse("[[3, 1, 0, 0, 0, 0, 0, 3, 2], [1, 0, 0, 0, 0, 0, 0, 1, 0]]"));
  EXPECT_EQ(charts["stages-chart"]["drawn"], json::parse("[[4, 2, 1]]"));
  EXPECT_EQ(charts["devices-chart"]["drawn"], json::parse("[[3, 0, 0, 0, 0, 0, 0, 1, 1]]"));
  // Day-1: 1 of 3, none of the days without new devices, 1 of 1; day-7:
  // 2 of 3; unknown while the day has not come.
  EXPECT_EQ(charts["returns-chart"]["drawn"], json::parse("[[33.3, null, null, null, null, null, null, 100, null],"
                                                          " [66.7, null, null, null, null, null, null, null, null]]"));

  const json& tables = read["tables"];
  EXPECT_EQ(tables["stages-table"], json::parse(R"([["stage", "devices", "records"],
      ["1", "4", "5"], ["2", "2", "2"], ["10", "1", "1"]])"));
  EXPECT_EQ(tables["events-table"][1][0], "启动");
  EXPECT_EQ(tables["events-table"][1][1], "9");
  EXPECT_EQ(tables["devices-table"][1], json({days[0], "3", "1", "2"}));
  EXPECT_EQ(tables["devices-table"][9], json({days[8], "1", "–", "–"}));
  for (const auto& request : read["requests"]) {
    EXPECT_EQ(request.get<std::string>().rfind(server.BaseUrl() + "/", 0), 0u) << request;
  }

  const auto shot = chromium.Call("Page.captureScreenshot", {{"format", "png"}}, page);
  const std::string png = platform::Base64Decode(shot.at("data").get<std::string>());
  std::ofstream(ScreenshotFile(), std::ios::binary) << png;
  const PngPixels pixels(png);
  EXPECT_EQ(pixels.Width(), kWidth);
  // Each chart's own colours where its box is on the screen: the first
  // series' blue, the third colour's green for new devices, the day-7 line's
  // orange.
  EXPECT_GT(PixelsNear(pixels, charts["events-chart"]["box"], 0x2f, 0x7e, 0xd8), 500);
  EXPECT_GT(PixelsNear(pixels, charts["stages-chart"]["box"], 0x2f, 0x7e, 0xd8), 500);
  EXPECT_GT(PixelsNear(pixels, charts["devices-chart"]["box"], 0x47, 0xa4, 0x47), 500);
  EXPECT_GT(PixelsNear(pixels, charts["returns-chart"]["box"], 0xf2, 0x8f, 0x43), 20);
}

}  // namespace
}  // namespace report_server
