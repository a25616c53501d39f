/*
 * Small interface effects built on tweens: rolling numbers, a button shake, a delayed appearance
 * and a switch between a normal and a grey button. The tweens run on after the calls return, so
 * their callbacks hold a Ref to the node and, for the numbers, a shared counter instead of locals.
 */
#include "core/help.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/tween/tween.h"
#include "platform/ui/text_target.h"

namespace game {
namespace {

void WriteText(const platform::Ref<platform::Node>& node, const std::string& value) {
  if (platform::ITextTarget* target = platform::TextTargetOf(node.Get())) target->SetText(value);
}

// A whole-number count that a float tween drives (rounded, like a count should read).
int CountOf(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

void Help::TextRollShow(platform::Node* text, int Start, int exit) {
  if (!text) return;
  // Shared by the getter, the setter and the display callback, which all outlive this call.
  auto count = std::make_shared<float>(0.0f);
  platform::Ref<platform::Node> node(text);
  auto show = [node, count, Start] {
    // The start value stays fixed and only the added part rolls: 5 and 20 run from "5 + 0" to "5 +
    // 20" in half a second.
    WriteText(node, std::to_string(Start) + " + " + std::to_string(CountOf(*count)));
  };
  platform::Tween::To([count] { return *count; }, [count](float value) { *count = value; }, static_cast<float>(exit),
                      0.5f)
      .SetEase(platform::Ease::Linear)
      .SetTarget(text)
      .OnUpdate(show)
      .OnComplete(show);
}

// Rolls from 0 whatever start is passed. The last write uses the integer itself, because a float
// cannot hold every large count: 16777217 would read 16777216.
void Help::TextRollShow(platform::Node* text, int /*start*/, int final, float time, float delay) {
  if (!text) return;
  auto count = std::make_shared<float>(0.0f);
  platform::Ref<platform::Node> node(text);
  platform::Tween::To([count] { return *count; }, [count](float value) { *count = value; }, static_cast<float>(final),
                      time)
      .SetDelay(delay)
      .SetEase(platform::Ease::Linear)
      .SetTarget(text)
      .OnUpdate([node, count] { WriteText(node, std::to_string(CountOf(*count))); })
      .OnComplete([node, final] { WriteText(node, std::to_string(final)); });
}

// The two buttons get opposite states, so one replaces the other; either may be null.
void Help::SetBtnState(bool isActi, platform::Node* btn, platform::Node* grayBtn) {
  if (btn) btn->SetActive(isActi);
  if (grayBtn) grayBtn->SetActive(!isActi);
}

void Help::ButtonShake(platform::Node* tr) {
  if (!tr) return;
  // Back to normal size first, so that a shake begun during another does not build on an enlarged
  // scale. The two Yoyo loops then go to 1.1 and back to 1.
  tr->rect.localScale = {1, 1};
  platform::Tween::Scale(tr, 1.1f, 0.1f).SetLoops(2, platform::LoopType::Yoyo);
}

void Help::DelayShowObj(platform::Node* go) {
  if (!go) return;
  go->SetActive(false);
  platform::Ref<platform::Node> node(go);
  // Targeted at the object, so its destruction meanwhile ends the wait quietly.
  platform::TweenSequence::Create()
      .AppendInterval(2)
      .AppendCallback([node] {
        platform::Node* shown = node.Get();
        if (!shown) return;
        // Shrunk before it is activated, so it does not flash at full size before growing.
        shown->rect.localScale = {0, 0};
        shown->SetActive(true);
        platform::Tween::Scale(shown, 1.0f, 0.4f).SetEase(platform::Ease::InQuad).OnComplete([node] {
          if (platform::Node* pulsed = node.Get()) {
            // Four Yoyo loops are two full pulses, ending at scale 1 about 2.8 s after the call: 2
            // waiting, 0.4 growing, 0.4 pulsing.
            platform::Tween::Scale(pulsed, 1.1f, 0.1f).SetLoops(4, platform::LoopType::Yoyo);
          }
        });
      })
      .SetTarget(go);
}

}  // namespace game
