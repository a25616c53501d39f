/*
 * Plays the payout of the pending CoinCount and DiamondCount held by ComposeGameController, then
 * credits them. OnEnter starts Fly, which launches waitToFly for diamonds and, a little later, for
 * coins; the two run side by side, each with its own icon pool and amount text. waitToFly ends in
 * Pay, normally when the amount text has faded. A count stays nonzero until it is credited, and
 * PayPending relies on that to pay a reward whose animation was cut short.
 */
#include "panels/reward_panel.h"

#include "board/compose_game_controller.h"
#include "core/game_manager.h"
#include "core/save_manager_com.h"
#include "platform/res/template.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "platform/tween/tween.h"

namespace game {
namespace {

using platform::Node;
using platform::Ref;

void Hide(const Ref<Node>& node) {
  if (Node* found = node.Get()) found->SetActive(false);
}

// A shown copy of a celebration effect at the top of the screen.
Ref<Node> CopyEffect(const Ref<Node>& effect) {
  const Node* original = effect.Get();
  if (!original) return {};
  Node* copy = platform::Instantiate(*original, nullptr);
  copy->SetLocalPosition({0, 0});
  copy->SetActive(true);
  return Ref<Node>(copy);
}

// A shown copy of an amount text, beside the original, showing `amount`.
Ref<Node> CopyAmount(platform::Text* text, const std::string& amount) {
  if (!text) return {};
  // The text is set on the original first, so that the copy is made with the amount already in it.
  text->SetText(amount);
  Node* original = text->GetNode();
  Node* copy = platform::Instantiate(*original, original->Parent());
  copy->SetLocalPosition(original->LocalPosition());
  copy->SetActive(true);
  return Ref<Node>(copy);
}

// Fades a text to alpha 0; the tween ends with the text.
platform::Tween FadeText(platform::Text* text, float seconds) {
  // The lambdas run on later frames, when the text may be gone, so they test a Ref instead of
  // using the raw pointer; the getter then gives 0, the fade's end value.
  const Ref<platform::Text> target(text);
  return platform::Tween::To([target] { return target ? target->color.a : 0.0f; },
                             [target](float alpha) {
                               if (target) target->color.a = alpha;
                             },
                             0.0f, seconds)
      .SetTarget(text);
}

}  // namespace

void RewardPanel::Start() {
  Hide(particle);
  Hide(CoinEffect);
  Hide(DiamondEffect);
}

void RewardPanel::OnEnter() {
  platform::Log::Info("开启");
  // Full size at once, since PanelBase::OnEnter is not called here.
  GetNode()->rect.localScale = {1, 1};
  Hide(particle);
  const ComposeGameController* controller = ComposeGameController::Instance();
  if (controller && (controller->CoinCount != 0 || controller->DiamondCount != 0)) StartSequence(Fly());
}

void RewardPanel::OnExit() {
  platform::Log::Info("关闭");
  if (GameManager* manager = GameManager::Instance()) manager->OpenOtherPanel = false;
}

void RewardPanel::OnDestroy() { PayPending(); }

// The quit's save may already be written when the screen goes: what is still
// in flight is paid now and the save written again with it.
void RewardPanel::OnApplicationQuit() {
  const ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || (controller->DiamondCount == 0 && controller->CoinCount == 0)) return;
  // Pays before saving so that the written balance contains the reward; a later PayPending from
  // OnDestroy then finds both counts at 0.
  PayPending();
  SaveManagerCom::Save();
}

void RewardPanel::PayPending() {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller) return;
  if (controller->DiamondCount != 0) {
    const int diamonds = controller->DiamondCount;
    // Each count is copied and zeroed before it is credited, so code that AddDiamond sets off
    // cannot find the same amount still pending.
    controller->DiamondCount = 0;
    controller->AddDiamond(diamonds);
  }
  if (controller->CoinCount != 0) {
    const double coins = controller->CoinCount;
    controller->CoinCount = 0;
    controller->AddCoins(coins);
  }
}

void RewardPanel::ShowCoinText() {
  const ComposeGameController* controller = ComposeGameController::Instance();
  countObj_Coin = CopyAmount(count_Coin.Get(), controller ? controller->CoinCountStr : std::string());
}

void RewardPanel::ShowDiamondText() {
  const ComposeGameController* controller = ComposeGameController::Instance();
  countObj_Diamond = CopyAmount(count_Diamond.Get(), controller ? controller->DiamondCountStr : std::string());
}

platform::Sequence RewardPanel::Fly() {
  if (Node* old = tempParticle_Coin.Get()) platform::Destroy(old);
  if (Node* old = tempParticle_Diamond.Get()) platform::Destroy(old);
  tempParticle_Coin = {};
  tempParticle_Diamond = {};

  const ComposeGameController* controller = ComposeGameController::Instance();
  if (controller && controller->DiamondCount != 0) {
    tempParticle_Diamond = CopyEffect(DiamondEffect);
    ShowDiamondText();
    // Started, not awaited: the diamond flight goes on while this sequence waits to begin the
    // coins.
    StartSequence(waitToFly(true));
  }
  co_await platform::Wait(kDiamondLeadSeconds);
  // Fetched and tested again because the controller may have gone, or the coins been paid, during
  // the wait.
  controller = ComposeGameController::Instance();
  if (controller && controller->CoinCount != 0) {
    tempParticle_Coin = CopyEffect(CoinEffect);
    ShowCoinText();
    StartSequence(waitToFly(false));
  }
}

platform::Sequence RewardPanel::waitToFly(bool isDiamond) {
  co_await platform::Wait(kBurstDelaySeconds);
  std::vector<Ref<Node>>& pool = isDiamond ? FlyPool_Diamond : FlyPool_Coin;
  if (Node* icon = (isDiamond ? Diamond : Coins).Get()) {
    for (int i = 0; i < kIconsPerFlight; ++i) {
      Node* copy = platform::Instantiate(*icon, icon->Parent());
      copy->rect.localScale = {1, 1};
      const platform::Vec2 offset{static_cast<float>(platform::Random::Range(-80, 80)),
                                  static_cast<float>(platform::Random::Range(-50, 50))};
      copy->SetLocalPosition(icon->LocalPosition() + offset);
      copy->SetActive(true);
      pool.emplace_back(copy);
    }
  }
  co_await platform::Wait(kBurstHoldSeconds);

  const ComposeGameController* controller = ComposeGameController::Instance();
  Node* target = controller ? (isDiamond ? controller->diamondImage : controller->coinsImage).Get() : nullptr;
  // Without a counter to fly to, the icons gather at the panel's own position.
  const platform::Vec2 goal = target ? target->WorldPosition() : GetNode()->WorldPosition();
  // Copies the loop below adds to by a later entering are flown by that one.
  const std::vector<Ref<Node>> flying = pool;
  // Looping over the copy also keeps the iteration valid, since a later entry can grow the pool
  // during the waits below.
  for (const Ref<Node>& entry : flying) {
    if (Node* copy = entry.Get()) {
      platform::Tween::Scale(copy, 0.0f, kIconFlySeconds).SetEase(platform::Ease::InQuad);
      platform::Tween::Move(copy, goal, kIconFlySeconds);
    }
    co_await platform::Wait(kIconGapSeconds);
  }

  Node* amount = (isDiamond ? countObj_Diamond : countObj_Coin).Get();
  platform::Text* amountText = amount ? amount->GetComponent<platform::Text>() : nullptr;
  if (!amountText) {
    // Nothing left to fade: pay at once rather than keep the reward waiting.
    pool.clear();
    Pay(isDiamond);
    co_return;
  }
  // Counted from the first icon's start, ten icons leave 0.06 s apart, the last at 0.54 s, and
  // land by about 1.04 s. The text starts at about 0.6 s and takes 0.5 s, so it arrives, and pays,
  // after them.
  platform::Tween::Move(amount, goal, kTextFlySeconds);
  // The tween belongs to the text, so the panel may be destroyed first; OnDestroy has then paid
  // already and the callback has nothing left to do.
  const Ref<RewardPanel> self(this);
  FadeText(amountText, kTextFlySeconds).OnComplete([self, isDiamond] {
    RewardPanel* panel = self.Get();
    if (!panel) return;
    (isDiamond ? panel->FlyPool_Diamond : panel->FlyPool_Coin).clear();
    panel->Pay(isDiamond);
  });
}

void RewardPanel::Pay(bool isDiamond) {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller) return;
  Node* target = (isDiamond ? controller->diamondImage : controller->coinsImage).Get();
  Node* burst = (isDiamond ? controller->DiamondParticle : controller->CoinsParticle).Get();
  // Only the burst depends on these nodes; the credit below is made without them too.
  if (target && burst) {
    controller->CloneParToPlay(isDiamond ? "钻石" : "金币", burst, kCounterBurstSeconds, target->WorldPosition());
  }
  if (isDiamond) {
    // Takes whatever is pending now, so an amount added during the flight is credited here as
    // well, and a second flight that ends later adds 0.
    const int diamonds = controller->DiamondCount;
    controller->DiamondCount = 0;
    controller->AddDiamond(diamonds);
  } else {
    const double coins = controller->CoinCount;
    controller->CoinCount = 0;
    controller->AddCoins(coins);
  }
}

}  // namespace game
