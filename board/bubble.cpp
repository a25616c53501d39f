/*
 * Rolls a weighted reward, fills in the label and picture for it and sets the bubble moving.
 * InitBubble does all of this and stores the manager, to which ClickBubble later hands the press.
 * Nothing is paid here: BubbleType and RewardNum are kept for the reward panel to read.
 */
#include "board/bubble.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/bubble_manager.h"
#include "core/game_manager.h"
#include "platform/runtime/node.h"
#include "platform/runtime/random.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_event_listener.h"

namespace game {
namespace {

constexpr double kEmptyBoardCoins = 500;

void ShowText(const platform::Ref<platform::Text>& label, const std::string& value, bool shown) {
  platform::Text* text = label.Get();
  if (!text) return;
  text->text = value;
  text->GetNode()->SetActive(shown);
}

}  // namespace

// Widened directly, 0.35f would be about 0.349999994; seven digits print it as 0.35, which strtod
// reads back.
double CashAmountOf(float value) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(value));
  return std::strtod(digits, nullptr);
}

void Bubble::InitBubble(BubbleManager* root) {
  _root = root;
  GameManager* manager = GameManager::Instance();
  float cash = 0;
  const bool cashPossible = manager->TryGetMoney(cash) && manager->NotOrganic;
  // With the default weights and cash possible the total is 100: draws 0 to 69 give coins, 70 to
  // 89 diamonds and 90 to 99 cash. Without cash it is 90, so the last branch cannot be reached.
  const int total = _Coin + _Diamond + (cashPossible ? _Money : 0);
  const int draw = platform::Random::Range(0, total);
  platform::PictureRef picture;
  if (draw < _Coin) {
    BubbleType = eBubbleType::Coin;
    picture = root->BubbleIconCoin;
    const int factor = platform::Random::Range(10, 21);
    RewardNum = manager->FreshRevenue() * factor;
    // Written as a negation so that NaN falls back to 500 as well as zero.
    if (!(RewardNum > 0)) RewardNum = kEmptyBoardCoins;
    ShowText(TextValue, GameManager::GetString(RewardNum), true);
  } else if (draw - _Coin < _Diamond) {
    BubbleType = eBubbleType::Diamond;
    picture = root->BubbleIconDiamond;
    RewardNum = platform::Random::Range(5, 11);
    ShowText(TextValue, std::to_string(static_cast<int>(RewardNum)), true);
  } else {
    BubbleType = eBubbleType::Money;
    picture = root->BubbleIconMoney;
    RewardNum = CashAmountOf(cash);
    ShowText(TextValue, "", false);
  }
  if (platform::Image* icon = Icon.Get()) icon->sprite = picture;
  if (platform::Node* button = Btn ? Btn.Get() : GetNode()) {
    platform::Ref<Bubble> self = this;
    platform::UIEventListener::Get(button)->OnMouseDown = [self](platform::Node*) {
      if (Bubble* bubble = self.Get()) bubble->ClickBubble();
    };
  }
  platform::Tween::LocalMoveY(GetNode(), static_cast<float>(kBobHeight), kBobSeconds)
      .SetLoops(-1, platform::LoopType::Yoyo);
}

void Bubble::ClickBubble() {
  if (BubbleManager* root = _root.Get()) root->ClickBubble(this);
}

// The bobbing loops without end, so it has to be stopped when its node goes.
void Bubble::OnDestroy() { platform::Tween::KillTweensOf(GetNode()); }

}  // namespace game
