// Frames are drawn only when what they show changed; the headless game builds
// its draw list only when asked; nodes keep their drawn components in a list
// of their own; tasks posted to the main loop wake a loop waiting for events.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/drawing/headless_renderer.h"
#include "platform/drawing/renderer.h"
#include "platform/res/picture.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/material_properties.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

// A renderer that shows its frames and keeps the texts of each one it drew.
class RecordingRenderer final : public Renderer {
 public:
  // Gets one entry for each call of Draw, not for each frame run, so its size is the number of
  // frames really drawn.
  std::vector<std::vector<std::string>> drawn;

 protected:
  void Draw(const DrawList& list, const DrawList& /*previous*/) override {
    std::vector<std::string> texts;
    for (const DrawCommand& command : list.Commands()) {
      texts.push_back(command.kind == DrawCommand::Kind::Text ? list.Text(command).text : command.node->name);
    }
    drawn.push_back(std::move(texts));
  }
};

Node* Box(const std::string& name, Node* parent = nullptr) {
  Node* node = Node::Create(name, parent);
  node->rect.sizeDelta = {100, 100};
  return node;
}

class ChangedFramesTest : public ::testing::Test {
 protected:
  ChangedFramesTest() { AttachRenderer(runtime, renderer); }

  // Counts the draws added during these frames, not the total since the start. Some tests ignore
  // the result and call it just to let time pass.
  size_t DrawsOver(int frames) {
    const size_t before = renderer.drawn.size();
    for (int i = 0; i < frames; ++i) runtime.RunFrame(1.0 / 60);
    return renderer.drawn.size() - before;
  }

  // Both members exist before the constructor body attaches one to the other, and the renderer is
  // destroyed before the runtime.
  Runtime runtime;
  RecordingRenderer renderer;
};

TEST_F(ChangedFramesTest, AStillScreenIsDrawnOnceAndThenNotAgain) {
  Box("Back")->AddComponent<Image>();
  Text* label = Box("Label")->AddComponent<Text>();
  label->text = "晴";
  EXPECT_EQ(DrawsOver(1), 1u);
  EXPECT_EQ(DrawsOver(30), 0u) << "nothing changed, nothing is drawn";
  EXPECT_FALSE(renderer.DrewLastFrame());
  // Skipped frames still count as rendered: 1 + 30 = 31, while just the first one was drawn.
  EXPECT_EQ(renderer.FramesRendered(), 31u);
  EXPECT_EQ(renderer.FramesDrawn(), 1u);
}

// Every kind of change a player could see draws the next frame, whoever made
// it and however (fields are written directly as often as through calls).
TEST_F(ChangedFramesTest, EachVisibleChangeDrawsTheNextFrameOnce) {
  Node* back = Box("Back");
  Image* image = back->AddComponent<Image>();
  Text* label = Box("Label")->AddComponent<Text>();
  label->text = "晴";
  Node* extra = Box("Extra");
  // Inactive from the start, so that switching it on later is a visible change.
  extra->SetActive(false);
  extra->AddComponent<Image>();
  // Lets the first draw happen here, so the changes below are measured against a still screen.
  DrawsOver(2);

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // The changes run in this order on the same nodes and add up. Hiding the extra node shows only
  // because the entry before it made the node active, and the image is switched off after the
  // entries that alter it. A new entry must change something still visible at its place in the
  // list.
  const std::vector<Change> changes = {
      {"text", [&] { label->text = "多云"; }},
      {"colour", [&] { image->color.a = 0.5f; }},
      {"position",
       [&] {
         back->rect.anchoredPosition = {40, 0};
       }},
      {"scale",
       [&] {
         back->rect.localScale = {2, 2};
       }},
      {"picture",
       [&] {
         image->sprite = std::make_shared<Picture>(Picture{"Sky", "Sky.png", 8, 8});
       }},
      {"activity", [&] { extra->SetActive(true); }},
      {"showing", [&] { extra->SetShown(false); }},
      {"drawing order", [&] { back->SetAsLastSibling(); }},
      {"a graphic switched off", [&] { image->SetEnabled(false); }},
      {"a redraw asked for", [&] { renderer.RequestRedraw(); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.make();
    EXPECT_EQ(DrawsOver(1), 1u);
    EXPECT_TRUE(renderer.DrewLastFrame());
    EXPECT_EQ(DrawsOver(3), 0u) << "the change is drawn once";
  }
}

TEST_F(ChangedFramesTest, AChangedTextIsWhatTheNextDrawShows) {
  Text* label = Box("Label")->AddComponent<Text>();
  label->text = "晴";
  DrawsOver(1);
  label->text = "小雨";
  ASSERT_EQ(DrawsOver(1), 1u);
  EXPECT_EQ(renderer.drawn.back(), std::vector<std::string>{"小雨"});
  EXPECT_EQ(renderer.LastFrame().Text(renderer.LastFrame().Commands().front()).text, "小雨");
}

TEST_F(ChangedFramesTest, ARunningTweenDrawsEveryFrameUntilItEnds) {
  Node* moving = Box("Moving");
  moving->AddComponent<Image>();
  DrawsOver(1);
  // Half a second at 60 frames a second is 30 frames. The first 20 lie inside the move, the next
  // 20 run past its end and so are not counted, and the last 10 must be still.
  Tween::Move(moving, {300, 0}, 0.5f);
  EXPECT_EQ(DrawsOver(20), 20u);
  DrawsOver(20);  // past its end
  EXPECT_EQ(DrawsOver(10), 0u);
}

// On request: the game's headless run builds no list in its frames, and a
// list asked for shows the screens as they are.
TEST(HeadlessOnRequestTest, BuildsOnlyWhenAskedAndShowsTheScreensAsTheyAre) {
  Runtime runtime;
  HeadlessRenderer renderer(HeadlessRenderer::Building::OnRequest);
  AttachRenderer(runtime, renderer);
  Text* label = Box("Label")->AddComponent<Text>();
  label->text = "晴";
  for (int i = 0; i < 5; ++i) runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(renderer.FramesRendered(), 5u);
  EXPECT_EQ(renderer.FramesDrawn(), 0u);
  // Asking for LastFrame is what produces the list here: no frame has drawn one, yet the label is
  // in it.
  ASSERT_EQ(renderer.LastFrame().Commands().size(), 1u);
  EXPECT_EQ(renderer.LastFrame().Text(renderer.LastFrame().Commands().front()).text, "晴");
  label->text = "阴";
  // A list handed out earlier must not be served again after the text changed.
  runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(renderer.LastFrame().Text(renderer.LastFrame().Commands().front()).text, "阴");
}

TEST(NodeDrawPartsTest, FollowTheComponentsAddedAndDestroyed) {
  Runtime runtime;
  HeadlessRenderer renderer;
  AttachRenderer(runtime, renderer);
  Node* node = Box("Node");
  EXPECT_TRUE(node->DrawParts().empty());
  Image* image = node->AddComponent<Image>();
  // A plain Component has no part in drawing, so it must be missing from the list below, which
  // otherwise keeps the order of adding.
  node->AddComponent<Component>();
  RectMask* mask = node->AddComponent<RectMask>();
  MaterialProperties* material = node->AddComponent<MaterialProperties>();
  EXPECT_EQ(node->DrawParts(), (std::vector<Component*>{image, mask, material}));
  EXPECT_EQ(image->DrawRole(), DrawPart::Graphic);
  EXPECT_EQ(mask->DrawRole(), DrawPart::Mask);
  EXPECT_EQ(material->DrawRole(), DrawPart::Material);

  runtime.RunFrame(1.0 / 60);
  // Of the three parts just the image yields a command; the mask and the material add none of
  // their own.
  EXPECT_EQ(renderer.LastFrame().Commands().size(), 1u);
  Destroy(image);
  runtime.RunFrame(1.0 / 60);
  EXPECT_EQ(node->DrawParts(), (std::vector<Component*>{mask, material}));
  // The part list is checked after one frame and the draw list after another, so the test does not
  // depend on whether destruction comes before or after rendering within a frame.
  runtime.RunFrame(1.0 / 60);
  EXPECT_TRUE(renderer.LastFrame().Commands().empty()) << "a destroyed graphic draws nothing";
}

TEST(MainThreadQueueWakeTest, APostFromAnotherThreadCallsTheWakerAndRunsOnTheNextFrame) {
  Runtime runtime;
  // Atomic because the waker is called from within Post, on the worker thread. The flag below can
  // be a plain bool, since the task itself runs in RunFrame on this thread.
  std::atomic<int> wakes{0};
  runtime.MainQueue().SetWaker([&wakes] { ++wakes; });
  bool ran = false;
  std::thread worker([&runtime, &ran] { runtime.MainQueue().Post("test task", [&ran] { ran = true; }); });
  // Joining first makes the checks certain: the post is complete, but no frame has run yet.
  worker.join();
  EXPECT_EQ(wakes.load(), 1);
  EXPECT_FALSE(ran);
  runtime.RunFrame(1.0 / 60);
  EXPECT_TRUE(ran);
}

// A backend whose frames are never presented (nothing changed) and that
// records how the loop waits.
class WaitingBackend final : public Backend {
 public:
  std::vector<double> waits;
  bool presented = false;
  bool vsync = true;
  // Returns at once and just notes the time asked for, so the test never sleeps.
  void WaitForEvents(double seconds) override { waits.push_back(seconds); }
  bool PresentedLastFrame() const override { return presented; }
  bool PacesItself() const override { return vsync; }
};

TEST(FrameLoopWaitTest, AFrameNotPresentedWaitsForEventsUntilTheNextFrameIsDue) {
  Runtime runtime;
  WaitingBackend backend;
  FrameLoop loop(runtime, backend, StepMode::RealTime);
  loop.RunOneFrame();
  ASSERT_EQ(backend.waits.size(), 1u) << "vsync does not pace a frame that was not presented";
  EXPECT_GT(backend.waits.front(), 0.0);
  // The wait is what remains until the next frame is due, so it can be at most one whole frame
  // period.
  EXPECT_LE(backend.waits.front(), 1.0 / runtime.TargetFrameRate());

  backend.presented = true;
  loop.RunOneFrame();
  // The list of waits is not cleared between steps, so a size still at 1 means that this frame
  // added none.
  EXPECT_EQ(backend.waits.size(), 1u) << "a presented frame is paced by the display";

  FrameLoop fixed(runtime, backend, StepMode::FixedStep);
  // Back to the state that made the real-time loop wait, so only the step mode can explain that no
  // wait follows.
  backend.presented = false;
  fixed.RunOneFrame();
  EXPECT_EQ(backend.waits.size(), 1u) << "the virtual clock never waits";
}

}  // namespace
}  // namespace platform
