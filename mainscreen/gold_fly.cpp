/*
 * Plays coin bursts as timed sequences. Both entry points start Burst, which waits briefly, gets a
 * copy of the template through TakeBurst, scatters the copy's children and then sends them one by
 * one to the controller's coin image. The last coin's landing deactivates the copy, and that
 * inactive state is what marks it free in _Pool.
 */
#include "mainscreen/gold_fly.h"

#include <memory>
#include <vector>

#include "board/board_services.h"
#include "board/compose_game_controller.h"
#include "platform/res/template.h"
#include "platform/runtime/random.h"
#include "platform/tween/tween.h"

namespace game {

using platform::Node;
using platform::Ref;
using platform::Tween;

void GoldFly::FlyCoin() { StartSequence(Burst(false, {})); }

void GoldFly::FlyCoinAt(platform::Vec2 world) { StartSequence(Burst(true, world)); }

Node* GoldFly::TakeBurst() {
  Node* burst = nullptr;
  while (!_Pool.empty() && !_Pool.front()) _Pool.pop_front();  // copies destroyed from outside
  // Taken copies go to the back, so the front is the one used longest ago. If even that one is
  // still active, the pool grows by a new copy.
  if (_Pool.empty() || _Pool.front()->ActiveSelf()) {
    const Node* original = Template.Get();
    if (!original) return nullptr;
    burst = platform::Instantiate(*original, GetNode());
  } else {
    burst = _Pool.front().Get();
    _Pool.pop_front();
  }
  burst->SetActive(true);
  burst->SetParent(GetNode());
  burst->SetLocalPosition({0, 0});
  burst->rect.localScale = {1, 1};
  _Pool.emplace_back(burst);
  return burst;
}

platform::Sequence GoldFly::Burst(bool atPosition, platform::Vec2 world) {
  co_await platform::Wait(kStartDelaySeconds);
  Node* burst = TakeBurst();
  if (!burst) co_return;
  if (atPosition) burst->SetWorldPosition(world);
  const Ref<Node> burstRef(burst);

  std::vector<Ref<Node>> coins;
  for (const auto& child : burst->Children()) coins.emplace_back(child.get());
  for (const Ref<Node>& entry : coins) {
    Node* coin = entry.Get();
    coin->rect.localScale = {1, 1};
    coin->SetLocalPosition({0, 0});
    const platform::Vec2 offset{static_cast<float>(platform::Random::Range(-80, 80)),
                                static_cast<float>(platform::Random::Range(-50, 50))};
    Tween::LocalMove(coin, offset, kBurstSeconds);
  }
  co_await platform::Wait(kBurstSeconds);

  const ComposeGameController* controller = ComposeGameController::Instance();
  const Node* target = controller ? controller->coinsImage.Get() : nullptr;
  const platform::Vec2 goal = target ? target->WorldPosition() : GetNode()->WorldPosition();
  for (size_t i = 0; i < coins.size(); ++i) {
    if (Node* coin = coins[i].Get()) {
      Tween::Scale(coin, 0.0f, kFlySeconds).SetEase(platform::Ease::InQuad);
      Tween move = Tween::Move(coin, goal, kFlySeconds);
      // Coins leave 0.06 s apart and fly for 0.5 s. With 5 coins the last leaves at 0.24 s and
      // lands at 0.74 s, after the others, so hiding the copy then cuts no flight short.
      if (i + 1 == coins.size()) {
        move.OnComplete([burstRef] {
          if (Node* done = burstRef.Get()) done->SetActive(false);
        });
      }
    }
    co_await platform::Wait(kGapSeconds);
  }
  // Without coins no move would hide the copy, and it would stay marked as busy.
  if (Node* done = burstRef.Get(); done && coins.empty()) done->SetActive(false);
}

void InstallBoardCoinFly(GoldFly* fly) {
  // The hook holds a Ref, so a collection after the component is gone does nothing.
  const Ref<GoldFly> target(fly);
  BoardServices::Current().playCoinFly = [target](platform::Vec2 from) {
    if (GoldFly* goldFly = target.Get()) goldFly->FlyCoinAt(from);
  };
}

}  // namespace game
