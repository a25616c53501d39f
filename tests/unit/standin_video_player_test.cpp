// The ad stand-in's placeholder video on virtual time: the countdown, when
// skip and close appear, what their presses do, and that it covers the window.

#include "platform/native/standin_video_player.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"

#include <string>
#include <vector>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "support/ui_test_nodes.h"

namespace platform {
namespace {

// At 0.05 s a frame, 20 frames make one second; the frame counts in the tests below are worked out
// from this.
constexpr double kFrame = 0.05;
constexpr int kTouch = 1;

// Takes the offset from the pivot to the middle in local units, then moves it to world space. With
// a pivot of (0, 0) and a size of 100 by 40 the offset is (50, 20); with a centred pivot it is
// zero.
Vec2 CenterOf(const Node& node) {
  return node.LocalToWorld().Apply((Vec2{0.5f, 0.5f} - node.rect.pivot) * node.Size());
}

// Keeps every text it is given.
class TextHistory final : public Graphic, public ITextTarget {
 public:
  void SetText(const std::string& utf8) override { texts.push_back(utf8); }
  std::string GetText() const override { return texts.empty() ? "" : texts.back(); }
  std::vector<std::string> texts;
};

class StandinVideoPlayerTest : public ::testing::Test {
 protected:
  // Each callback appends its name to calls, so a test can check both which ones ran and in what
  // order.
  StandinVideoPlayer* Open(double seconds = 5) {
    StandinVideoPlayer::Callbacks callbacks;
    callbacks.finished = [this] { calls.push_back("finished"); };
    callbacks.skipped = [this] { calls.push_back("skipped"); };
    callbacks.closed = [this] { calls.push_back("closed"); };
    player = StandinVideoPlayer::Open(seconds, std::move(callbacks));
    return player;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(kFrame);
  }
  void Tap(Vec2 at) {
    events.PointerDown(kTouch, at);
    events.PointerUp(kTouch, at);
  }
  // Needs Open first, since player is null until then.
  Node* Child(const char* name) const { return player->GetNode()->Find(name); }

  // Members are initialised in declaration order, so the runtime exists before the event system is
  // asked for below.
  Runtime runtime;
  EventSystem& events = EventSystem::Current();
  StandinVideoPlayer* player = nullptr;
  std::vector<std::string> calls;
};

TEST_F(StandinVideoPlayerTest, SkipAppearsAfterTwoSecondsAndCloseWhenTheCountdownEnds) {
  Open(5);
  const Text* countdown = Child("Countdown")->GetComponent<Text>();
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(player->CountdownSeconds(), 5);
  EXPECT_EQ(countdown->text, "5");
  EXPECT_FALSE(player->SkipVisible());
  EXPECT_FALSE(Child("btn_Skip")->ActiveSelf());
  EXPECT_FALSE(Child("btn_Close")->ActiveSelf());

  Frames(39);  // 1.95 s
  EXPECT_FALSE(player->SkipVisible());
  // 3.05 s are left and the display says 4, so a started second is rounded up.
  EXPECT_EQ(player->CountdownSeconds(), 4);
  EXPECT_EQ(countdown->text, "4");
  // The 40th frame has to show the button, although 0.05 has no exact binary form.
  Frames(1);  // 2 s
  EXPECT_TRUE(player->SkipVisible());
  EXPECT_TRUE(Child("btn_Skip")->ActiveSelf());
  EXPECT_EQ(player->CountdownSeconds(), 3);

  // 40 + 59 = 99 frames, one short of the end.
  Frames(59);  // 4.95 s
  EXPECT_FALSE(player->Finished());
  EXPECT_FALSE(player->CloseVisible());
  EXPECT_TRUE(calls.empty());
  Frames(1);  // 5 s
  EXPECT_TRUE(player->Finished());
  EXPECT_TRUE(player->CloseVisible());
  EXPECT_FALSE(player->SkipVisible());
  EXPECT_TRUE(Child("btn_Close")->ActiveSelf());
  EXPECT_FALSE(Child("btn_Skip")->ActiveSelf());
  EXPECT_EQ(player->SecondsLeft(), 0);
  EXPECT_EQ(countdown->text, "0");
  EXPECT_EQ(calls, (std::vector<std::string>{"finished"}));

  // Another second after the end must not report finished again.
  Frames(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"finished"}));
  EXPECT_TRUE(player->CloseVisible());
}

TEST_F(StandinVideoPlayerTest, TheCountdownRunsWhileTheGameClockStandsStill) {
  Open(1);
  Time::SetTimeScale(0);
  // 20 frames are exactly the 1 s of video, so this passes only if the countdown ignores the time
  // scale of 0.
  Frames(20);
  EXPECT_TRUE(player->Finished());
}

TEST_F(StandinVideoPlayerTest, PressingSkipClosesAnUnfinishedVideo) {
  Open(5);
  Frames(1);
  // Taken while the button is still hidden and used for both taps, so only its visibility differs
  // between them.
  const Vec2 skip = CenterOf(*Child("btn_Skip"));
  Tap(skip);  // hidden yet: the cover takes the touch
  EXPECT_TRUE(calls.empty());
  player->Close();  // hidden too
  EXPECT_TRUE(calls.empty());

  // 41 frames in all, 2.05 s, just past the moment skip appears.
  Frames(40);
  // Taken before the tap, because the node is gone a frame later and the Ref is how the test sees
  // that.
  Ref<Node> node = player->GetNode();
  Tap(skip);
  // A skip reports two calls, skipped first, and no finished.
  EXPECT_EQ(calls, (std::vector<std::string>{"skipped", "closed"}));
  EXPECT_TRUE(player->Closed());
  Frames(1);
  EXPECT_FALSE(node);
}

TEST_F(StandinVideoPlayerTest, PressingCloseAfterTheEndClosesIt) {
  Open(3);
  // 60 frames are exactly the 3 s of video.
  Frames(60);
  ASSERT_TRUE(player->CloseVisible());
  Ref<Node> node = player->GetNode();
  player->Skip();  // gone with the end of the countdown
  EXPECT_EQ(calls, (std::vector<std::string>{"finished"}));
  Tap(CenterOf(*Child("btn_Close")));
  EXPECT_EQ(calls, (std::vector<std::string>{"finished", "closed"}));
  player->Close();  // once only
  EXPECT_EQ(calls.size(), 2u);
  // The node goes with the next frame, so the calls on player above still reach a live object.
  Frames(1);
  EXPECT_FALSE(node);
}

TEST_F(StandinVideoPlayerTest, FinishingAtOnceShowsTheCloseButton) {
  Open(5);
  player->FinishNow();
  EXPECT_TRUE(player->CloseVisible());
  EXPECT_EQ(player->CountdownSeconds(), 0);
  // The second call finds the video already finished and must not report it again.
  player->FinishNow();
  EXPECT_EQ(calls, (std::vector<std::string>{"finished"}));
}

TEST_F(StandinVideoPlayerTest, TheCoverTakesEveryTouchAndStaysOverScreensAndLaterPopups) {
  Node* screen_button = testing::MakeBox("btn_Shop", nullptr, {360, 640}, {300, 300});
  int shop_clicks = 0;
  screen_button->AddComponent<Button>()->onClick.AddListener([&] { ++shop_clicks; });

  Open(5);
  runtime.Scenes().RegisterScreen("Other", [] { return ScreenRecipe{}; });
  runtime.Scenes().LoadScene("Other");
  // Created after the player and marked to survive scene loads as well, so it competes for the
  // same touches.
  Node* popup = Node::Create("Popup");
  runtime.Scenes().MarkSurvivor(popup);
  popup->rect.sizeDelta = {720, 1280};
  popup->AddComponent<Graphic>();
  Frames(1);

  ASSERT_NE(player->GetNode(), nullptr);
  EXPECT_TRUE(runtime.Scenes().IsSurvivor(player->GetNode()));
  // The middle and two opposite corners stand for the whole window.
  EXPECT_EQ(events.Raycast({360, 640}), player->GetNode());
  EXPECT_EQ(events.Raycast({5, 5}), player->GetNode());
  EXPECT_EQ(events.Raycast({715, 1275}), player->GetNode());
  Tap({360, 640});
  EXPECT_EQ(shop_clicks, 0);
}

}  // namespace
}  // namespace platform
