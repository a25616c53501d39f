/*
 * Builds the placeholder video and runs it through its states: counting down, finished, closed.
 * Update calls Refresh each frame, which measures the time since Awake and calls Finish when the
 * video's length is reached; the buttons lead to Skip and Close, and both end in CloseNow. The
 * flags finished_ and closed_ decide which button shows and which action is accepted, and
 * ShowState copies that to the nodes.
 */
#include "platform/native/standin_video_player.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/text_target.h"

namespace platform {
namespace {

constexpr Vec2 kCornerMargin{24, 24};
constexpr Vec2 kButtonSize{160, 64};
constexpr Vec2 kCountdownSize{120, 64};

// A child pinned to the top-left or top-right corner of the window.
Node* AddCornerChild(Node& parent, std::string name, bool right, Vec2 size) {
  Node* child = parent.AddChild(std::make_unique<Node>(std::move(name)));
  const Vec2 corner{right ? 1.0f : 0.0f, 1.0f};
  child->rect.anchorMin = corner;
  child->rect.anchorMax = corner;
  child->rect.pivot = corner;
  child->rect.anchoredPosition = {right ? -kCornerMargin.x : kCornerMargin.x, -kCornerMargin.y};
  child->rect.sizeDelta = size;
  return child;
}

// A text filling its parent's rect, centred.
Text* AddLabel(Node& parent, const std::string& text, int size, Color color) {
  Node* node = parent.AddChild(std::make_unique<Node>("Label"));
  node->rect.anchorMin = {0, 0};
  node->rect.anchorMax = {1, 1};
  node->rect.sizeDelta = {0, 0};
  auto* label = node->AddComponent<Text>();
  label->text = text;
  label->font_size = size;
  label->alignment = TextAnchor::MiddleCenter;
  label->color = color;
  label->raycast_target = false;
  return label;
}

Node* AddButton(Node& parent, std::string name, const std::string& label) {
  Node* node = AddCornerChild(parent, std::move(name), true, kButtonSize);
  auto* graphic = node->AddComponent<Image>();
  graphic->color = {1, 1, 1, 0.85f};
  node->AddComponent<Button>()->targetGraphic = graphic;
  AddLabel(*node, label, 28, {0.1f, 0.1f, 0.12f, 1});
  // Starts hidden; ShowState turns it on once SkipVisible or CloseVisible allows it.
  node->SetActive(false);
  return node;
}

Button& ButtonAt(Node& root, const char* path) {
  Node* node = root.Find(path);
  Button* button = node ? node->GetComponent<Button>() : nullptr;
  if (!button) throw ProgrammingError(std::string("the placeholder video has no button ") + path);
  return *button;
}

}  // namespace

// The countdown and both buttons are added before the player, because its Awake looks the buttons
// up by path and throws when one is missing.
StandinVideoPlayer* StandinVideoPlayer::Open(double video_seconds, Callbacks callbacks) {
  auto root = std::make_unique<Node>("StandinVideo");
  root->rect.anchorMin = {0, 0};
  root->rect.anchorMax = {1, 1};
  root->rect.sizeDelta = {0, 0};
  root->AddComponent<VideoCover>()->color = {0.04f, 0.05f, 0.08f, 1};
  AddLabel(*root, "广告视频\nVideo advert", 44, {0.85f, 0.88f, 0.95f, 1});
  Node* countdown = AddCornerChild(*root, "Countdown", false, kCountdownSize);
  auto* seconds = countdown->AddComponent<Text>();
  seconds->font_size = 36;
  seconds->alignment = TextAnchor::MiddleLeft;
  seconds->raycast_target = false;
  AddButton(*root, "btn_Skip", "跳过 Skip");
  AddButton(*root, "btn_Close", "关闭 Close");
  auto* player = root->AddComponent<StandinVideoPlayer>(video_seconds, std::move(callbacks));
  SceneManager& scenes = Runtime::Current().Scenes();
  scenes.AttachRoot(std::move(root), scenes.SurvivorScene());
  return player;
}

// A negative length counts as 0, and such a video finishes in the first Refresh, which Awake
// makes.
StandinVideoPlayer::StandinVideoPlayer(double video_seconds, Callbacks callbacks)
    : video_seconds_(std::max(0.0, video_seconds)), callbacks_(std::move(callbacks)) {}

void StandinVideoPlayer::Awake() {
  ButtonAt(*GetNode(), "btn_Skip").onClick.AddListener([this] { Skip(); });
  ButtonAt(*GetNode(), "btn_Close").onClick.AddListener([this] { Close(); });
  started_at_ = Time::UnscaledTime();
  Refresh();
}

void StandinVideoPlayer::Update() {
  Refresh();
  // Popups opened later would otherwise draw over the video.
  if (!closed_ && GetNode()->Parent() == nullptr) GetNode()->SetAsLastSibling();
}

// Finished overrides the clock, so after FinishNow the countdown shows 0 even if little time has
// passed.
double StandinVideoPlayer::SecondsLeft() const { return finished_ ? 0 : std::max(0.0, video_seconds_ - elapsed_); }

// With 4.2 seconds left this gives 5. The tolerance keeps a remainder a hair above 4 from showing
// as 5.
int StandinVideoPlayer::CountdownSeconds() const {
  return static_cast<int>(std::ceil(std::max(0.0, SecondsLeft() - kTimeTolerance)));
}

// A video shorter than kSkipAfterSeconds never offers skipping: one of 1.5 seconds is finished
// before the 2 seconds are up, and then only the close button shows.
bool StandinVideoPlayer::SkipVisible() const {
  return !closed_ && !finished_ && elapsed_ + kTimeTolerance >= kSkipAfterSeconds;
}

bool StandinVideoPlayer::CloseVisible() const { return !closed_ && finished_; }

// Reports skipped and then closed. Once closed_ is set, Refresh and FinishNow do nothing, so
// finished does not follow.
void StandinVideoPlayer::Skip() {
  if (!SkipVisible()) return;
  if (callbacks_.skipped) callbacks_.skipped();
  CloseNow();
}

void StandinVideoPlayer::Close() {
  if (CloseVisible()) CloseNow();
}

void StandinVideoPlayer::FinishNow() {
  if (!closed_ && !finished_) Finish();
}

void StandinVideoPlayer::Refresh() {
  if (closed_) return;
  elapsed_ = Time::UnscaledTime() - started_at_;
  // Checking finished_ keeps the callback to one call, although the condition stays true in every
  // later frame until the video is closed.
  if (!finished_ && elapsed_ + kTimeTolerance >= video_seconds_) {
    Finish();
    return;
  }
  ShowState();
}

// The flag and the buttons change before the callback runs, so the callback already sees a
// finished video that can be closed.
void StandinVideoPlayer::Finish() {
  finished_ = true;
  ShowState();
  if (callbacks_.finished) callbacks_.finished();
}

// closed_ is set first, so a further press or a Refresh during the callback does nothing. The node
// is destroyed last because ShowState still works on it.
void StandinVideoPlayer::CloseNow() {
  closed_ = true;
  ShowState();
  if (callbacks_.closed) callbacks_.closed();
  Destroy(GetNode());
}

void StandinVideoPlayer::ShowState() {
  Node& root = *GetNode();
  if (Node* skip = root.Find("btn_Skip")) skip->SetActive(SkipVisible());
  if (Node* close = root.Find("btn_Close")) close->SetActive(CloseVisible());
  if (ITextTarget* text = TextTargetOf(root.Find("Countdown"))) {
    const std::string seconds = std::to_string(CountdownSeconds());
    // The text is set only when the whole second changes, not on every frame.
    if (text->GetText() != seconds) text->SetText(seconds);
  }
}

}  // namespace platform
