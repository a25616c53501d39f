// The board in the real window: the units are drawn on their slots, a drag
// with the pointer moves one, as the next screenshot shows, and a band of
// light sweeps across the units' pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_registration.h"
#include "board/compose_game_controller.h"
#include "board/spaces_manager.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "core/save_manager_com.h"
#include "e2e/screenshot_pixels.h"
#include "platform/automation/automation_driver.h"
#include "platform/render/render_error.h"
#include "platform/render/renderer.h"
#include "platform/render/sdl_backend.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/time.h"
#include "platform/ui/event_system.h"
#include "support/board_alone.h"
#include "support/temp_home.h"

namespace game {
namespace {

using e2e::Rgb;
using e2e::ScreenshotPixels;

const Rgb kOpenSlot{0x3a, 0x46, 0x60};

class BoardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      platform::WindowOptions options;
      options.width = 360;
      options.height = 640;
      options.title = "Tarnvale board e2e";
      window_ = std::make_unique<platform::SdlBackend>(options);
    } catch (const platform::NoDisplayError& error) {
      GTEST_SKIP() << error.what();
    }
    ComEventCenter::ResetForTests();
    platform::Settings::SetCurrent(platform::Settings{});
    const std::filesystem::path source =
        std::filesystem::path(TARNVALE_E2E_FIXTURES).parent_path().parent_path().parent_path();
    platform::Resources::SetDataRoot(source / "data");
    app::RegisterGameComponents(platform::ComponentRegistry::Global());
    runtime_ = std::make_unique<platform::Runtime>();
    platform::AttachRenderer(*runtime_, window_->GetRenderer());
    window_->SetInputSink(&platform::EventSystem::Current());
    loop_ = std::make_unique<platform::FrameLoop>(*runtime_, *window_, platform::StepMode::RealTime);
    driver_ = std::make_unique<platform::AutomationDriver>(
        *runtime_, [this] { loop_->RunOneFrame(); }, platform::FrameLoop::kDefaultStep);
    driver_->SetScreenshotTaker([this](const std::string& file) { window_->SaveScreenshot(file); });
    platform::Node::Create("SaveManager")->AddComponent<SaveManagerCom>();
    platform::Node::Create("GameManager")->AddComponent<GameManager>();
    SaveDataCom::Instance().CombineGuide = true;  // the merge guide's overlay would take the drag
    platform::InstallPackagedScreens(runtime_->Scenes());
    testsupport::KeepWeatherScreenOff(runtime_->Scenes());
    runtime_->Scenes().LoadScene("demo");
    driver_->Frames(3);
  }

  void TearDown() override {
    if (window_) window_->SetInputSink(nullptr);
    driver_.reset();
    loop_.reset();
    runtime_.reset();
    window_.reset();
    for (const auto& file : files_) std::filesystem::remove(file);
  }

  ScreenshotPixels Shot(const std::string& name) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("tarnvale-board-" + name + ".png");
    files_.push_back(file);
    driver_->Screenshot(file.string());
    return ScreenshotPixels(file);
  }

  // Pixels of a slot's rect that are not the open slot's background.
  int InkOn(const ScreenshotPixels& shot, int slot) {
    platform::Node* node = ComposeGameController::Instance()->spacesManager->SpaceList.at(slot)->GetNode();
    const platform::Vec2 centre = node->WorldPosition();
    const platform::ClipRect rect{{centre.x - 60, centre.y - 60}, {centre.x + 60, centre.y + 60}};
    return shot.CountDifferent(window_->OutputLetterbox(), rect, kOpenSlot);
  }

  TempHome home_;
  std::unique_ptr<platform::SdlBackend> window_;
  std::unique_ptr<platform::Runtime> runtime_;
  std::unique_ptr<platform::FrameLoop> loop_;
  std::unique_ptr<platform::AutomationDriver> driver_;
  std::vector<std::filesystem::path> files_;
};

TEST_F(BoardWindowTest, TheUnitIsDrawnOnItsSlotAndADragMovesIt) {
  const ScreenshotPixels before = Shot("before");
  EXPECT_GT(InkOn(before, 9), 2000);
  EXPECT_LT(InkOn(before, 10), 200);
  driver_->Drag("Canvas/Spaces/9", "Canvas/Spaces/10");
  driver_->Frames(2);
  const ScreenshotPixels after = Shot("after");
  EXPECT_LT(InkOn(after, 9), 200);
  EXPECT_GT(InkOn(after, 10), 2000);
  ASSERT_TRUE(SaveDataCom::Instance().PlantList->at(10).has_value());
}

TEST_F(BoardWindowTest, ALightBandSweepsAcrossTheUnitsPictureBetweenPauses) {
  platform::Node* unit = ComposeGameController::Instance()->spacesManager->SpaceList.at(9)->GetNode();
  const platform::Vec2 centre = unit->WorldPosition();
  // The picture's middle, clear of the level badge and the coin icons.
  const platform::ClipRect picture{{centre.x - 50, centre.y - 40}, {centre.x + 50, centre.y + 30}};
  const auto lit = [&](const ScreenshotPixels& shot) {
    const platform::Vec2 top_left = window_->OutputLetterbox().ToWindow({picture.min.x, picture.max.y});
    const platform::Vec2 bottom_right = window_->OutputLetterbox().ToWindow({picture.max.x, picture.min.y});
    int count = 0;
    for (int y = static_cast<int>(top_left.y); y < static_cast<int>(bottom_right.y); ++y) {
      for (int x = static_cast<int>(top_left.x); x < static_cast<int>(bottom_right.x); ++x) {
        const Rgb pixel = shot.At(x, y);
        if (pixel.r > 0xd8 && pixel.g > 0xd8 && pixel.b > 0xd8) ++count;
      }
    }
    return count;
  };
  // One cycle is a 0.8 s sweep and a 2 s pause; watch a little more than one.
  std::vector<int> counts;
  const double start = platform::Time::GameTime();
  double next = start;
  while (platform::Time::GameTime() - start < 3.2) {
    driver_->Frames(1);
    if (platform::Time::GameTime() < next) continue;
    counts.push_back(lit(Shot("sheen")));
    next += 0.1;
  }
  ASSERT_GE(counts.size(), 10u);
  const auto [least, most] = std::minmax_element(counts.begin(), counts.end());
  EXPECT_LT(*least, 20) << "no band between two sweeps";
  EXPECT_GT(*most, 100) << "the band lights the picture while it sweeps";
}

}  // namespace
}  // namespace game
