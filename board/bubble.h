#pragma once
// One floating reward bubble on the weather screen: draws what it pays
// (coins, diamonds or cash) when it is made, bobs up and down and opens the
// reward panel when pressed.

#include "board/bubble_type.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

class BubbleManager;

class Bubble : public platform::Component {
 public:
  static constexpr double kBobHeight = 20;
  static constexpr float kBobSeconds = 3;

  platform::Ref<platform::Text> TextValue;
  platform::Ref<platform::Image> Icon;
  platform::Ref<platform::Node> Btn;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("TextValue", &Bubble::TextValue),
                               platform::FieldOf("Icon", &Bubble::Icon), platform::FieldOf("Btn", &Bubble::Btn));
  }

  int _Coin = 70;
  int _Diamond = 20;
  int _Money = 10;

  eBubbleType BubbleType = eBubbleType::Coin;
  double RewardNum = 0;
  platform::Ref<BubbleManager> _root;

  void OnDestroy() override;

  // Draws the kind and amount, shows them and starts the bobbing.
  void InitBubble(BubbleManager* root);
  void ClickBubble();
};

// A cash amount as a double through its shortest decimal form of at most
// seven significant digits, so 0.35f becomes exactly 0.35.
double CashAmountOf(float value);

}  // namespace game
