#pragma once
// One floating tip: pops up in the middle, holds, then fades while rising to
// the top edge, and removes itself. Each copy runs its own animation.

#include <string_view>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/node.h"
#include "platform/ui/text.h"

namespace game {

class TipsItem : public platform::Component {
 public:
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kRiseSeconds = 1.5f;

  platform::Ref<platform::Text> tipsText;
  // The text whose outline fades with it.
  platform::Ref<platform::Text> tipsOutLint;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("tipsText", &TipsItem::tipsText),
                               platform::FieldOf("tipsOutLint", &TipsItem::tipsOutLint));
  }

  platform::Ref<platform::Node> selfRect;

  void Awake() override;

  // Shows the language text of `key` and runs the animation.
  void MoveAnimator(std::string_view key);
};

}  // namespace game
