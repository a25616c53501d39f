#pragma once
// The reward bubbles of one weather screen: scatters three to five bubbles
// over the layout's spots when the screen starts and opens the reward panel
// for the one pressed. A spot holds at most one bubble per screen life.

#include <vector>

#include "platform/res/picture.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/object.h"

namespace game {

class Bubble;
class BubbleReward;

class BubbleManager : public platform::Component {
 public:
  static constexpr size_t kMinPoints = 5;
  static constexpr size_t kMaxPoints = 32;

  platform::PictureRef BubbleIconCoin;
  platform::PictureRef BubbleIconDiamond;
  platform::PictureRef BubbleIconMoney;
  platform::Ref<platform::Node> Templete;
  platform::Ref<BubbleReward> BubbleRewardPanel;
  std::vector<platform::Ref<platform::Node>> Points;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("BubbleIconCoin", &BubbleManager::BubbleIconCoin),
                               platform::FieldOf("BubbleIconDiamond", &BubbleManager::BubbleIconDiamond),
                               platform::FieldOf("BubbleIconMoney", &BubbleManager::BubbleIconMoney),
                               platform::FieldOf("Templete", &BubbleManager::Templete),
                               platform::FieldOf("BubbleRewardPanel", &BubbleManager::BubbleRewardPanel),
                               platform::FieldOf("Points", &BubbleManager::Points));
  }

  platform::Ref<Bubble> ClickedBubble;
  int _pointUsed = 0;

  // Creates three to five bubbles.
  void InitBubble();
  Bubble* CreateBubble();
  void ClickBubble(Bubble* bubble);

 private:
  void CheckPoints() const;
  int FreePointCount() const;
};

}  // namespace game
