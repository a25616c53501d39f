/*
 * Animates one floating tip from pop-up to removal. MoveAnimator resets the node, builds a single
 * tween sequence on it and destroys the node at the end, so it is meant for a copy and not for the
 * template.
 */
#include "panels/tips_item.h"

#include "core/panel_manager.h"
#include "platform/runtime/rect_transform.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

// Fades one colour's alpha to 0, keeping red, green and blue.
platform::Tween FadeOut(platform::Text* text, platform::Color platform::Text::*colour, float seconds) {
  // The tween can outlive the text, so both lambdas hold a Ref and test it before each access.
  const platform::Ref<platform::Text> target(text);
  return platform::Tween::To([target, colour] { return target ? ((*target).*colour).a : 0.0f; },
                             [target, colour](float alpha) {
                               if (target) ((*target).*colour).a = alpha;
                             },
                             0.0f, seconds)
      .SetTarget(text);
}

}  // namespace

void TipsItem::Awake() { selfRect = GetNode(); }

void TipsItem::MoveAnimator(std::string_view key) {
  platform::Node* self = GetNode();
  if (platform::Text* text = tipsText.Get()) text->SetText(PanelManager::Instance()->GetStrLanguage(key));
  self->rect.anchoredPosition = {0, 0};
  // Starting from scale 0 is what makes the first tween a visible pop.
  self->rect.localScale = {0, 0};
  self->SetActive(true);

  auto animation = platform::TweenSequence::Create().SetTarget(self);
  // The second scale tween goes from 1 to 1 and merely waits. The pop runs from 0 to 0.3 s, the
  // hold to 0.8 s and the rise to 2.3 s.
  animation.Append(platform::Tween::Scale(self, 1.0f, kPopSeconds))
      .Append(platform::Tween::Scale(self, 1.0f, kHoldSeconds))
      .Append(platform::Tween::AnchorPosY(self, platform::kReferenceHeight / 2, kRiseSeconds));
  // Join starts a fade together with the last appended tween, the rise, so both fades run from 0.8
  // to 1.3 s.
  if (platform::Text* outline = tipsOutLint.Get()) {
    animation.Join(FadeOut(outline, &platform::Text::outline_color, kFadeSeconds));
  }
  if (platform::Text* text = tipsText.Get()) animation.Join(FadeOut(text, &platform::Graphic::color, kFadeSeconds));
  const platform::Ref<platform::Node> item(self);
  animation.OnComplete([item] {
    if (platform::Node* node = item.Get()) platform::Destroy(node);
  });
}

}  // namespace game
