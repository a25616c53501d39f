#pragma once
// The coin burst of a unit whose stored coins are collected: a copy of the
// burst element bursts its coins around the unit and flies them one after
// another to the main screen's coin icon. Copies are reused first in, first
// out once their burst has ended. The burst only shows the collection; the
// unit credits the coins.

#include <deque>

#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/math.h"
#include "platform/runtime/node.h"
#include "platform/runtime/sequence.h"

namespace game {

class GoldFly : public platform::Component {
 public:
  static constexpr float kStartDelaySeconds = 0.1f;
  static constexpr float kBurstSeconds = 0.3f;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kGapSeconds = 0.06f;

  platform::Ref<platform::Node> Template;

  static constexpr auto Fields() { return platform::FieldList(platform::FieldOf("Template", &GoldFly::Template)); }

  std::deque<platform::Ref<platform::Node>> _Pool;

  // A burst from this component's element.
  void FlyCoin();
  // A burst from a world position (the element stays where it is and the
  // burst copy is placed there), for a flight shared by all units.
  void FlyCoinAt(platform::Vec2 world);

 private:
  platform::Sequence Burst(bool atPosition, platform::Vec2 world);
  platform::Node* TakeBurst();
};

// Makes the board's coin collection play its bursts on `fly`.
void InstallBoardCoinFly(GoldFly* fly);

}  // namespace game
