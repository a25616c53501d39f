/*
 * Places bubbles on random spots and passes a pressed one to the reward panel. InitBubble calls
 * CreateBubble for each bubble, and both check the layout's setup first and throw if it is
 * incomplete. _pointUsed holds one bit per entry of Points, set when a spot is drawn.
 */
#include "board/bubble_manager.h"

#include <bit>
#include <string>

#include "board/bubble.h"
#include "board/bubble_reward.h"
#include "platform/res/template.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/node.h"
#include "platform/runtime/random.h"

namespace game {

void BubbleManager::CheckPoints() const {
  // Five spots cover the largest draw of InitBubble, and 32 is the number of bits in _pointUsed.
  if (Points.size() < kMinPoints || Points.size() > kMaxPoints) {
    throw platform::ProgrammingError("BubbleManager needs 5 to 32 Points, has " + std::to_string(Points.size()));
  }
  for (const platform::Ref<platform::Node>& point : Points) {
    if (!point.Get()) throw platform::ProgrammingError("BubbleManager has a missing point");
  }
  if (!Templete.Get()) throw platform::ProgrammingError("BubbleManager has no Templete");
}

int BubbleManager::FreePointCount() const {
  // Shifting a 32-bit value by 32 is undefined, hence the separate case. With 5 points the mask is
  // 31; if spots 0 and 2 are taken (value 5), 26 remains, which has 3 bits set.
  const unsigned all = Points.size() >= 32 ? ~0u : (1u << Points.size()) - 1u;
  return std::popcount(all & ~static_cast<unsigned>(_pointUsed));
}

void BubbleManager::InitBubble() {
  CheckPoints();
  const int count = platform::Random::Range(3, 6);
  for (int i = 0; i < count; ++i) CreateBubble();
}

Bubble* BubbleManager::CreateBubble() {
  CheckPoints();
  // Spots are never freed; with every spot taken the draw below would not end.
  if (FreePointCount() == 0) return nullptr;
  const int size = static_cast<int>(Points.size());
  int index = 0;
  do {
    index = platform::Random::Range(0, size);
  } while ((static_cast<unsigned>(_pointUsed) >> index) & 1u);
  _pointUsed = static_cast<int>(static_cast<unsigned>(_pointUsed) | (1u << index));
  platform::Node* copy = platform::Instantiate(*Templete.Get(), Points[static_cast<size_t>(index)].Get());
  copy->rect.anchorMin = copy->rect.anchorMax = copy->rect.pivot = {0.5f, 0.5f};
  copy->rect.anchoredPosition = {0, 0};
  Bubble* bubble = copy->GetComponent<Bubble>();
  if (!bubble) throw platform::ProgrammingError("BubbleManager's Templete has no Bubble");
  // The reward is drawn and filled in before the copy is switched on.
  bubble->InitBubble(this);
  copy->SetActive(true);
  return bubble;
}

void BubbleManager::ClickBubble(Bubble* bubble) {
  ClickedBubble = bubble;
  if (BubbleReward* panel = BubbleRewardPanel.Get()) panel->ShowPanel(bubble);
}

}  // namespace game
