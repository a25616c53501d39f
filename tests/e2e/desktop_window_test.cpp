// The real SDL window on a display (Xvfb in the test command): a test layout
// with Chinese text, a picture, a pressable node, a clipped list and a drawn
// shape, driven by the automation driver and checked on screenshots; window
// and input events posted through SDL's own queue.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "e2e/display_promised.h"
#include "e2e/screenshot_pixels.h"
#include "platform/automation/automation_driver.h"
#include "platform/render/render_error.h"
#include "platform/res/component_registry.h"
#include "platform/res/resources.h"
#include "platform/res/template.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/material_properties.h"
#include "platform/ui/particle_effect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_registration.h"

namespace platform {
namespace {

using e2e::Near;
using e2e::Rgb;
using e2e::ScreenshotPixels;
using e2e::ToRgb;

const Color kPressedColor{0.1f, 0.8f, 0.2f, 1};

// Turns its node's image green and counts the clicks it gets.
class PressProbe final : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(PointerEventData&) override {
    ++clicks;
    GetComponent<Image>()->color = kPressedColor;
  }
  int clicks = 0;
};

// Records what reaches components as application focus and quit.
class AppProbe final : public Component {
 public:
  void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
  void OnApplicationQuit() override { ++quits; }
  std::vector<bool>& focus;
  int& quits;
  AppProbe(std::vector<bool>& focus_log, int& quit_count) : focus(focus_log), quits(quit_count) {}
};

// Records the input a window backend reports.
class RecordingSink final : public InputSink {
 public:
  struct Call {
    std::string what;
    int pointer = 0;
    Vec2 position;
  };
  void PointerDown(int pointer, Vec2 position) override { calls.push_back({"down", pointer, position}); }
  void PointerMove(int pointer, Vec2 position) override { calls.push_back({"move", pointer, position}); }
  void PointerUp(int pointer, Vec2 position) override { calls.push_back({"up", pointer, position}); }
  void Scroll(Vec2 position, Vec2 delta) override { calls.push_back({"scroll", static_cast<int>(delta.y), position}); }
  void TextInput(const std::string& utf8) override { calls.push_back({"text:" + utf8, 0, {}}); }
  void KeyDown(Key key) override { calls.push_back({"key", static_cast<int>(key), {}}); }
  std::vector<Call> calls;
};

// Every case runs with both ways of drawing the window.
class DesktopWindowTest : public ::testing::TestWithParam<WindowDrawing> {
 protected:
  void SetUp() override {
    try {
      WindowOptions options;
      options.width = 360;
      options.height = 640;
      options.title = "Tarnvale e2e";
      options.drawing = GetParam();
      window_ = std::make_unique<SdlBackend>(options);
      EXPECT_EQ(window_->DrawsInSoftware(), GetParam() == WindowDrawing::Software);
    } catch (const NoDisplayError& error) {
      if (e2e::DisplayPromised()) FAIL() << error.what();
      GTEST_SKIP() << error.what();
    }
    Resources::SetDataRoot(TARNVALE_E2E_FIXTURES);
    RegisterUiComponents(ComponentRegistry::Global());
    runtime_ = std::make_unique<Runtime>();
    AttachRenderer(*runtime_, window_->GetRenderer());
    loop_ = std::make_unique<FrameLoop>(*runtime_, *window_, StepMode::RealTime);
    driver_ = std::make_unique<AutomationDriver>(
        *runtime_, [this] { loop_->RunOneFrame(); }, FrameLoop::kDefaultStep);
    driver_->SetScreenshotTaker([this](const std::string& file) { window_->SaveScreenshot(file); });
    InstallPackagedScreens(runtime_->Scenes());
    runtime_->Scenes().LoadScene("TestLayout");
    driver_->Frames(2);
  }
  void TearDown() override {
    driver_.reset();
    loop_.reset();
    runtime_.reset();
    window_.reset();
    for (const auto& file : files_) std::filesystem::remove(file);
  }

  ScreenshotPixels Shot(const std::string& name) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("tarnvale-e2e-" + std::to_string(::getpid()) + "-" + name + ".png");
    files_.push_back(file);
    driver_->Screenshot(file.string());
    return ScreenshotPixels(file);
  }
  Letterbox Fit() const { return window_->OutputLetterbox(); }
  Rgb Background() const { return ToRgb(window_->GetSdlRenderer().Background()); }

  void Post(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = window_->WindowId();
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    return event;
  }
  SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.windowID = window_->WindowId();
    return event;
  }
  SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window_->WindowId();
    event.window.event = what;
    return event;
  }

  std::unique_ptr<SdlBackend> window_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<FrameLoop> loop_;
  std::unique_ptr<AutomationDriver> driver_;
  std::vector<std::filesystem::path> files_;
};

TEST_P(DesktopWindowTest, TheFontCoversTheTextsTheGameShows) {
  EXPECT_EQ(window_->GetSdlRenderer().MissingGlyphs("天气预报 ¥ ∞ × ° 晴转多云 按钮 0123456789 +$ Lv."), U"");
  EXPECT_FALSE(window_->GetSdlRenderer().Font().family.empty());
}

TEST_P(DesktopWindowTest, ScreenshotShowsTextPictureShapeAndClippedList) {
  const ScreenshotPixels shot = Shot("layout");
  const Letterbox fit = Fit();
  ASSERT_EQ(shot.Width(), 360);
  ASSERT_EQ(shot.Height(), 640);
  const Rgb background = Background();

  // The title's glyphs cover a good part of its rect; an empty strip beside it stays background.
  const ClipRect title{{20, 1060}, {700, 1200}};
  const int title_pixels = 340 * 70;
  const int inked = shot.CountDifferent(fit, title, background);
  EXPECT_GT(inked, title_pixels / 10) << inked << " of " << title_pixels;
  EXPECT_LT(inked, title_pixels * 9 / 10) << "the rect is filled, not lettered";
  EXPECT_EQ(shot.CountDifferent(fit, {{20, 1210}, {700, 1270}}, background), 0);
  // White glyph cores are there, not only their black outline.
  bool white = false;
  for (float x = 40; x < 680 && !white; x += 1) {
    for (float y = 1070; y < 1190 && !white; y += 1) white = Near(shot.AtLayout(fit, {x, y}), {255, 255, 255}, 30);
  }
  EXPECT_TRUE(white);

  // Centred: as much room left of the ink as right of it.
  const auto [left, right] = shot.InkedColumns(fit, title, background);
  EXPECT_NEAR((left + right) / 2.0, fit.ToWindow({360, 0}).x, 4) << left << " … " << right;
  // Two lines set in the lower right corner of their rect.
  const ClipRect lines{{570, 20}, {710, 200}};
  EXPECT_EQ(shot.InkedRowRuns(fit, lines, background), 2);
  const auto [lines_left, lines_right] = shot.InkedColumns(fit, lines, background);
  EXPECT_GT(lines_left, fit.ToWindow({600, 0}).x);
  EXPECT_GE(lines_right, fit.ToWindow({700, 0}).x);
  EXPECT_EQ(shot.CountDifferent(fit, {{570, 160}, {710, 200}}, background), 0) << "the lines sit at the bottom";

  // The picture's four quadrants, the right way up: red, green / blue, yellow.
  EXPECT_TRUE(Near(shot.AtLayout(fit, {296, 904}), {255, 0, 0}));
  EXPECT_TRUE(Near(shot.AtLayout(fit, {424, 904}), {0, 255, 0}));
  EXPECT_TRUE(Near(shot.AtLayout(fit, {296, 776}), {0, 0, 255}));
  EXPECT_TRUE(Near(shot.AtLayout(fit, {424, 776}), {255, 255, 0}));

  // The list's content shows inside the mask only.
  EXPECT_TRUE(Near(shot.AtLayout(fit, {360, 300}), {0x20, 0xc0, 0xf0}));
  EXPECT_TRUE(Near(shot.AtLayout(fit, {180, 240}), {0x40, 0x40, 0x40}));
  EXPECT_TRUE(Near(shot.AtLayout(fit, {360, 100}), background));

  // The drawn triangle: inside its hypotenuse, not beyond it.
  EXPECT_TRUE(Near(shot.AtLayout(fit, {60, 60}), {255, 0, 255}));
  EXPECT_TRUE(Near(shot.AtLayout(fit, {130, 130}), background));
}

TEST_P(DesktopWindowTest, APressChangesTheStateAndTheNextFrameShowsIt) {
  Node& button = driver_->Require("Canvas/Button");
  PressProbe* probe = button.AddComponent<PressProbe>();
  const Letterbox fit = Fit();
  EXPECT_TRUE(Near(Shot("before").AtLayout(fit, {250, 450}), {0xd0, 0x20, 0x20}));

  driver_->Click("Canvas/Button");
  EXPECT_EQ(probe->clicks, 1);
  EXPECT_TRUE(Near(Shot("after").AtLayout(fit, {250, 450}), ToRgb(kPressedColor)));
}

TEST_P(DesktopWindowTest, ABurstOfParticlesShowsInItsCornerOfTheLayout) {
  // The layout's left edge is empty between the list and the title.
  const ClipRect area{{20, 560}, {200, 840}};
  const Letterbox fit = Fit();
  EXPECT_EQ(Shot("no-sparks").CountDifferent(fit, area, Background()), 0);

  Node* sparks = Node::Create("Sparks", &driver_->Require("Canvas"));
  sparks->rect.anchoredPosition = {-250, 60};  // (110, 700) in the layout
  ParticleEffect* effect = sparks->AddComponent<ParticleEffect>();
  effect->burst_count = 30;
  effect->start_speed = {0, 60};
  effect->lifetime = {10, 10};
  effect->start_size = effect->end_size = 12;
  effect->start_color = effect->end_color = {1, 0.9f, 0.1f, 1};
  effect->Restart();
  driver_->Frames(3);
  ASSERT_EQ(effect->ParticleCount(), 30u);

  const int lit = Shot("sparks").CountDifferent(fit, area, Background());
  // At half scale each 12-unit square covers some 36 pixels; they overlap near the centre.
  EXPECT_GT(lit, 36) << "more than one particle shows";
  EXPECT_LT(lit, 30 * 36 + 1);
}

TEST_P(DesktopWindowTest, TheSheenBrightensThePictureInsideItsBand) {
  MaterialProperties* material = driver_->Require("Canvas/Picture").AddComponent<MaterialProperties>();
  material->SetFloat(material_property::kSheenWidth, 0.5f);
  material->SetFloat(material_property::kSheenSweepTime, 100);
  // Half way through a slow sweep the band covers the picture's middle half.
  runtime_->Clock().game_time = 50;
  driver_->Frames(1);
  const ScreenshotPixels shot = Shot("sheen");
  const Letterbox fit = Fit();
  // The red quarter: lit near the middle (u 0.45), untouched at the band's edge and beyond.
  const Rgb lit = shot.AtLayout(fit, {347, 904});
  EXPECT_GT(lit.r, 240);
  EXPECT_GT(lit.g, 80) << lit.g;
  EXPECT_NEAR(lit.g, lit.b, 12) << "white light";
  EXPECT_TRUE(Near(shot.AtLayout(fit, {250, 904}), {255, 0, 0}));
  // Outside the picture nothing is lit.
  EXPECT_TRUE(Near(shot.AtLayout(fit, {360, 1010}), Background()));
}

TEST_P(DesktopWindowTest, UnchangedTextsAreNotRenderedAgain) {
  driver_->Frames(5);
  const uint64_t renders = window_->GetSdlRenderer().TextRenders();
  driver_->Frames(10);
  EXPECT_EQ(window_->GetSdlRenderer().TextRenders(), renders);
  // A colour fade reuses the texture; a new text does not.
  driver_->Require("Canvas/Title").GetComponent<Text>()->color.a = 0.5f;
  driver_->Frames(2);
  EXPECT_EQ(window_->GetSdlRenderer().TextRenders(), renders);
  driver_->Require("Canvas/Title").GetComponent<Text>()->text = "晴转多云";
  driver_->Frames(2);
  EXPECT_EQ(window_->GetSdlRenderer().TextRenders(), renders + 1);
}

TEST_P(DesktopWindowTest, AResizedWindowLetterboxesTheLayout) {
  window_->SetWindowSize(720, 640);
  driver_->Frames(3);
  const ScreenshotPixels shot = Shot("wide");
  ASSERT_EQ(shot.Width(), 720);
  const Letterbox fit = Fit();
  EXPECT_FLOAT_EQ(fit.scale, 0.5f);
  EXPECT_FLOAT_EQ(fit.offset.x, 180);
  // Bars are black, the layout's background sits between them, the picture in the middle.
  EXPECT_EQ(shot.At(20, 320), (Rgb{0, 0, 0}));
  EXPECT_EQ(shot.At(700, 320), (Rgb{0, 0, 0}));
  EXPECT_TRUE(Near(shot.At(185, 630), Background()));
  EXPECT_TRUE(Near(shot.AtLayout(fit, {296, 904}), {255, 0, 0}));
}

TEST_P(DesktopWindowTest, PointerTextAndKeysReachTheSinkInLayoutCoordinates) {
  RecordingSink sink;
  window_->SetInputSink(&sink);
  Post(MouseButton(SDL_MOUSEBUTTONDOWN, 180, 320));
  Post(MouseButton(SDL_MOUSEBUTTONUP, 0, 640));
  SDL_Event from_touch = MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  from_touch.button.which = SDL_TOUCH_MOUSEID;  // made up by SDL from a touch: dropped
  Post(from_touch);
  Post(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f));
  Post(Finger(SDL_FINGERDOWN, 99, 0.5f, 0.25f));
  Post(Finger(SDL_FINGERUP, 77, 0.25f, 0.5f));
  Post(Finger(SDL_FINGERDOWN, 55, 1, 1));  // takes the freed pointer 1
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = window_->WindowId();
  SDL_strlcpy(text.text.text, "天", sizeof text.text.text);
  Post(text);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.windowID = window_->WindowId();
  key.key.keysym.sym = SDLK_BACKSPACE;
  Post(key);
  driver_->Frames(1);

  std::vector<std::string> got;
  for (const auto& call : sink.calls) {
    got.push_back(call.what + " " + std::to_string(call.pointer) + " " +
                  std::to_string(static_cast<int>(call.position.x)) + "," +
                  std::to_string(static_cast<int>(call.position.y)));
  }
  EXPECT_EQ(got, (std::vector<std::string>{
                     "down 0 360,640", "up 0 0,0", "down 1 180,640", "down 2 360,960", "up 1 180,640", "down 1 720,0",
                     "text:天 0 0,0", "key " + std::to_string(static_cast<int>(InputSink::Key::Backspace)) + " 0,0"}));

  // With bars at the sides, the same layout point sits further right.
  window_->SetWindowSize(720, 640);
  driver_->Frames(2);
  sink.calls.clear();
  Post(MouseButton(SDL_MOUSEBUTTONDOWN, 360, 320));
  Post(MouseButton(SDL_MOUSEBUTTONUP, 190, 10));
  driver_->Frames(1);
  ASSERT_EQ(sink.calls.size(), 2u);
  EXPECT_EQ(sink.calls[0].position, (Vec2{360, 640}));
  EXPECT_EQ(sink.calls[1].position, (Vec2{20, 1260}));
  window_->SetInputSink(nullptr);
}

TEST_P(DesktopWindowTest, FocusAndWindowCloseReachComponentsThroughTheQuitPath) {
  std::vector<bool> focus;
  int quits = 0;
  driver_->Require("Canvas").AddComponent<AppProbe>(focus, quits);
  Post(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  Post(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));  // a repeat says nothing new
  Post(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  driver_->Frames(1);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));

  Post(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  EXPECT_EQ(loop_->Run(std::nullopt), 0);
  EXPECT_EQ(quits, 1);
}

TEST_P(DesktopWindowTest, TheLoopIsPacedAndThrottlesWhileHidden) {
  const auto frames_in = [&](double seconds) {
    const auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
      loop_->RunOneFrame();
      ++frames;
    }
    return frames;
  };
  const int shown = frames_in(1.0);
  EXPECT_GT(shown, 10);
  EXPECT_LT(shown, 80) << "no busy loop at 60 frames per second";

  SDL_HideWindow(SDL_GetWindowFromID(window_->WindowId()));
  EXPECT_TRUE(window_->Hidden());
  const int hidden = frames_in(1.0);
  EXPECT_LE(hidden, FrameLoop::kHiddenFrameRate + 2);
}

// A window shows a frame only when it differs from the one shown before.
TEST_P(DesktopWindowTest, AStillWindowPresentsNothingUntilSomethingChanges) {
  driver_->Frames(3);
  const uint64_t drawn = window_->GetRenderer().FramesDrawn();
  driver_->Frames(20);
  EXPECT_EQ(window_->GetRenderer().FramesDrawn(), drawn);
  EXPECT_FALSE(window_->PresentedLastFrame());

  driver_->Require("Canvas/Title").GetComponent<Text>()->text = "晴转多云";
  driver_->Frames(1);
  EXPECT_TRUE(window_->PresentedLastFrame());
  EXPECT_EQ(window_->GetRenderer().FramesDrawn(), drawn + 1);
  driver_->Frames(5);
  EXPECT_EQ(window_->GetRenderer().FramesDrawn(), drawn + 1);
  // What stays on the screen is the changed frame.
  const DrawList& shown = window_->GetRenderer().LastFrame();
  bool shows_new_title = false;
  for (const DrawCommand& command : shown.Commands()) {
    shows_new_title |= command.kind == DrawCommand::Kind::Text && shown.Text(command).text == "晴转多云";
  }
  EXPECT_TRUE(shows_new_title);
}

// Frames after the first are drawn only where something changed; what the
// window then shows is what drawing the whole frame shows. Moves, a text, a
// colour, a node taken away, and put back behind the others, are each tried.
TEST_P(DesktopWindowTest, FramesDrawnWhereTheyChangedShowWhatAWholeFrameShows) {
  Node& picture = driver_->Require("Canvas/Picture");
  Node* square = Node::Create("Square", &driver_->Require("Canvas"));
  square->rect.sizeDelta = {60, 60};
  square->AddComponent<Image>()->color = {0.9f, 0.5f, 0.1f, 0.8f};
  driver_->Frames(2);
  const long long window_pixels = 360LL * 640;
  const std::vector<std::function<void()>> changes = {
      [&] {
        square->rect.anchoredPosition = {120, -40};
      },
      [&] {
        picture.rect.anchoredPosition = picture.rect.anchoredPosition + Vec2{-30, 25};
      },
      [&] { driver_->Require("Canvas/Title").GetComponent<Text>()->text = "多云"; },
      [&] {
        square->GetComponent<Image>()->color = {0.2f, 0.3f, 0.9f, 0.5f};
      },
      [&] { square->SetActive(false); },
      [&] {
        square->SetActive(true);
        square->SetAsFirstSibling();
      },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE("change " + std::to_string(i));
    changes[i]();
    driver_->Frames(1);
    ASSERT_TRUE(window_->PresentedLastFrame());
    EXPECT_LT(window_->GetSdlRenderer().PixelsDrawnLastFrame(), window_pixels / 2) << "drawn where it changed";
    // Drawn into the window's own pixels, only what was drawn is sent (after
    // the first change, that includes the whole frames the screenshots drew).
    if (i == 0) {
      EXPECT_EQ(window_->GetSdlRenderer().PixelsPresentedLastFrame(),
                window_->DrawsInSoftware() ? window_->GetSdlRenderer().PixelsDrawnLastFrame() : window_pixels);
    }
    const ScreenshotPixels kept = Shot("kept-" + std::to_string(i));
    window_->GetSdlRenderer().ForgetKeptFrame();
    const ScreenshotPixels whole = Shot("whole-" + std::to_string(i));
    ASSERT_EQ(kept.Width(), whole.Width());
    int differing = 0;
    for (int y = 0; y < kept.Height(); ++y) {
      for (int x = 0; x < kept.Width(); ++x) differing += kept.At(x, y) == whole.At(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
  }
}

// A large picture that stays on show while only something else is drawn
// again is still in use: it is kept, not freed and loaded again.
TEST_P(DesktopWindowTest, AShownPictureOutsideTheChangesStaysLoaded) {
  Node* wide = Node::Create("Wide", &driver_->Require("Canvas"));
  wide->rect.sizeDelta = {600, 300};
  wide->AddComponent<Image>()->sprite = LoadPicture("Pictures/Wide");
  Node* square = Node::Create("Square", &driver_->Require("Canvas"));
  square->rect.sizeDelta = {40, 40};
  square->rect.anchoredPosition = {0, -500};
  square->AddComponent<Image>()->color = {0.9f, 0.5f, 0.1f, 1};
  driver_->Frames(2);
  const size_t loads = window_->GetSdlRenderer().PictureLoads();
  for (int frame = 0; frame < 300; ++frame) {
    square->rect.anchoredPosition = {static_cast<float>(frame % 100), -500};
    driver_->Frames(1);
  }
  square->rect.anchoredPosition = {0, 0};  // over the picture: it is drawn there again
  driver_->Frames(1);
  EXPECT_EQ(window_->GetSdlRenderer().PictureLoads(), loads);
}

// A task handed to the main loop from another thread puts an event in the
// window's queue, so a loop waiting for events wakes for it.
TEST_P(DesktopWindowTest, ATaskPostedFromAnotherThreadWakesTheWaitingWindow) {
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  bool ran = false;
  std::thread worker([this, &ran] { runtime_->MainQueue().Post("test task", [&ran] { ran = true; }); });
  worker.join();
  EXPECT_GE(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 1) << SDL_GetError();
  driver_->Frames(1);
  EXPECT_TRUE(ran);
  EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 0) << "the wake is consumed";
}

INSTANTIATE_TEST_SUITE_P(Drawing, DesktopWindowTest, ::testing::Values(WindowDrawing::Gpu, WindowDrawing::Software),
                         [](const ::testing::TestParamInfo<WindowDrawing>& info) {
                           return info.param == WindowDrawing::Gpu ? "Gpu" : "Software";
                         });

}  // namespace
}  // namespace platform
