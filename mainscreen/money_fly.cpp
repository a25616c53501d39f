/*
 * Builds the cash flight as one tween sequence owned by the flight element: a shared burst, a
 * pause, then staggered shrinking moves to the target. The manager places the element first,
 * because the icons start from its position.
 */
#include "mainscreen/money_fly.h"

#include "platform/runtime/random.h"
#include "platform/tween/tween.h"

namespace game {

using platform::Node;
using platform::Tween;
using platform::TweenSequence;

void MoneyFly::Play(std::function<void()> landed) {
  Node* self = GetNode();
  // The sequence targets the element, so this also drops the older flight's final callback and its
  // `landed`.
  Tween::KillTweensOf(self);
  for (const auto& entry : Items) {
    if (Node* item = entry.Get()) {
      Tween::KillTweensOf(item);
      item->SetLocalPosition({0, 0});
      item->rect.localScale = {kStartScale, kStartScale};
    }
  }
  self->SetActive(true);

  TweenSequence flight = TweenSequence::Create().SetTarget(self);
  for (const auto& entry : Items) {
    if (Node* item = entry.Get()) {
      const platform::Vec2 offset{static_cast<float>(platform::Random::Range(-140, 140)),
                                  static_cast<float>(platform::Random::Range(-100, 100))};
      flight.Insert(0, Tween::LocalMove(item, item->LocalPosition() + offset, kBurstSeconds));
    }
  }
  // Icons leave at 0.58 s, 0.64 s, 0.70 s and so on.
  float at = kBurstSeconds + kHoldSeconds;
  const Node* target = TargetTF.Get();
  for (const auto& entry : Items) {
    Node* item = entry.Get();
    if (item && target) {
      flight.Insert(at, Tween::Scale(item, 0.0f, kFlySeconds).SetEase(platform::Ease::InQuad));
      flight.Insert(at, Tween::Move(item, target->WorldPosition(), kFlySeconds));
    }
    // An empty entry still uses up its gap, so the others keep their times.
    at += kGapSeconds;
  }
  // `at` is now one gap past the last departure, so the element hides 0.06 s after the last icon's
  // 0.5 s flight.
  const platform::Ref<Node> element(self);
  flight.InsertCallback(at + kLingerSeconds, [element, landed = std::move(landed)] {
    if (Node* node = element.Get()) node->SetActive(false);
    if (landed) landed();
  });
}

void MoneyFlyManager::MoneyFly(bool isPass, platform::Vec2 pos, std::function<void()> landed) {
  ::game::MoneyFly* fly = Fly.Get();
  if (!fly) return;
  Node* element = fly->GetNode();
  if (isPass) {
    element->SetLocalPosition({0, 0});
  } else {
    element->SetWorldPosition(pos);
  }
  fly->Play(std::move(landed));
}

}  // namespace game
