// What the lucky wheel and the sign-in report, through the whole game: the
// video offer each shows on entering (a native analytics event) and the
// diamond spin of the wheel (an event on the reporting server).

#include <gtest/gtest.h>

#include <string>

#include "panels/rotate_wheel_panel.h"
#include "platform/native/analytics_event_file.h"
#include "platform/runtime/local_files.h"
#include "support/main_screen_panels.h"
#include "support/sqlite_rows.h"

namespace game {
namespace {

class WheelAndSignInReports : public MainScreenPanels {
 protected:
  static std::string AnalyticsLines() {
    return platform::ReadFileIfExists(platform::AnalyticsEventFile::Path()).value_or("");
  }
};

TEST_F(WheelAndSignInReports, EnteringReportsTheVideoOfferAndADiamondSpinIsReported) {
  struct Case {
    const char* button;
    const char* offer;  // the payload's position and reason, as the host receives them
  };
  const Case cases[] = {
      {"btn_RotateWheel", R"("ad_position":"\u8F6C\u76D8","ad_reason":"\u8F6C\u76D8","ad_reasonid":0)"},
      {"btn_SignIn", R"("ad_position":"\u53CC\u500D\u7B7E\u5230","ad_reason":"\u7B7E\u5230","ad_reasonid":0)"},
  };
  Player(30);
  LaunchOnTheBoard();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.button);
    ASSERT_EQ(AnalyticsLines().find(each.offer), std::string::npos) << "not before entering";
    TapInMenu(each.button);
    const std::string lines = AnalyticsLines();
    const size_t offer = lines.find(each.offer);
    ASSERT_NE(offer, std::string::npos) << lines;
    EXPECT_NE(lines.rfind(R"({"name":"gt_ad_button_show")", offer), std::string::npos);
    if (auto* wheel = OnTop<RotateWheelPanel>()) {
      Tap(wheel->btn_Get);
      const std::string spin = "合成_用钻石转转盘";
      EXPECT_TRUE(WaitOnWallClock([&] {
        return !report_server::QueryRows(Reports().Database(), "SELECT name FROM events WHERE name = '" + spin + "'")
                    .empty();
      })) << "the diamond spin reaches the reporting server";
      for (int frame = 0; frame < 260 && wheel->isRotate; ++frame) Frames(1);
      Seconds(0.3);
      Tap(wheel->btn_GeteReward);
      Seconds(3);
      Tap(wheel->btn_Close);
      Seconds(0.3);
    }
  }
}

}  // namespace
}  // namespace game
