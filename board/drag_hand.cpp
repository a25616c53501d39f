/*
 * Moves the hand picture with the finger and keeps GameManager's IsPickingUp true during the drag,
 * the flag Draggable::OnPointerEnter checks before it pays out a unit.
 */
#include "board/drag_hand.h"

#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "platform/runtime/node.h"

namespace game {

void DragHand::Awake() {
  if (dragedImage) restPosition_ = dragedImage->rect.anchoredPosition;
}

// The hand is locked during step 1 of the combine guide.
bool DragHand::Blocked() {
  const SaveDataCom& save = SaveDataCom::Instance();
  return !save.CombineGuide && save.NowStep == 1;
}

void DragHand::OnBeginDrag(platform::PointerEventData&) {
  if (Blocked()) return;
  if (icon) icon->SetActive(false);
  if (dragedImage) scale_ = platform::Tween::Scale(dragedImage.Get(), 1.2f, 0.1f).SetDelay(0.04f);
  GameManager::Instance()->IsPickingUp = true;
}

void DragHand::OnDrag(platform::PointerEventData& event) {
  if (Blocked()) return;
  if (dragedImage) dragedImage->SetWorldPosition(event.position);
}

void DragHand::OnEndDrag(platform::PointerEventData&) {
  if (Blocked()) return;
  // Killed before the scale is reset, or a short drag would leave the tween running and growing
  // the picture again.
  scale_.Kill();
  if (dragedImage) {
    dragedImage->rect.anchoredPosition = restPosition_;
    dragedImage->rect.localScale = {1, 1};
  }
  if (icon) icon->SetActive(true);
  GameManager::Instance()->IsPickingUp = false;
}

}  // namespace game
