/*
 * Carries a gift box from its drop to the moment it gives up its place on the board. GetInfo
 * records the id and slot that the later steps read, so it has to run before the box lands or
 * opens. An ordinary box reaches GiveBigBoxGun through Click, whether a tap or the OpenSelf timer
 * calls it, while an ad box expires or leads on to a panel. isClicked marks a box as opened, which
 * keeps the teardown, quit and focus handlers from writing its unit to the save.
 */
#include "board/box_script.h"

#include "board/board_services.h"
#include "board/compose_game_controller.h"
#include "board/draggable.h"
#include "board/droppable_space.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/plant_save_data.h"
#include "core/save_manager_com.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/tween/tween.h"
#include "reporting/log_server_manager.h"

namespace game {

using platform::Node;
using platform::Tween;
using platform::Vec2;

void BoxScript::GetInfo(int id, DroppableSpace* targetSpace) {
  getid = id;
  gettargetSpace = targetSpace;
  // Copied so that KeepAsUnit can write to the save without going through gettargetSpace, which
  // may be empty by then.
  slotIndex_ = targetSpace->Index();
  Node* box = GetNode();
  Node* slot = targetSpace->GetNode();
  box->SetWorldPosition(slot->WorldPosition());
  // Set after the world position, which supplies the slot's column; in the reverse order the drop
  // height would be overwritten.
  box->rect.anchoredPosition.y = 1200;
  box->rect.localScale = {1, 1.2f};
  Node* anchor = slot->Find("Item");
  const Vec2 landing = anchor ? anchor->WorldPosition() : slot->WorldPosition();
  platform::SetActive(parachute, true);
  platform::Ref<BoxScript> self = this;
  Tween::Move(box, landing, 0.2f).OnComplete([self] {
    if (BoxScript* script = self.Get()) script->Land();
  });
  Tween::Scale(box, 1.0f, 0.3f);
  StartSequence("Bounce", StartBounceLater());
}

void BoxScript::Land() {
  canClick = true;
  platform::SetActive(parachute, false);
  Node* box = GetNode();
  if (landingLayer && box->Parent() != landingLayer.Get()) box->SetParent(landingLayer.Get(), true);
}

platform::Sequence BoxScript::StartBounceLater() {
  // Without btn_Box the bounce scales the same node as GetInfo's 0.3 second scale tween, and this
  // wait lets that one end first.
  co_await platform::Wait(1);
  Node* picture = btn_Box ? btn_Box->GetNode() : GetNode();
  platform::TweenSequence::Create()
      .Append(Tween::Scale(picture, Vec2{1, 1}, 0.1f))
      .AppendInterval(1)
      .Append(Tween::Scale(picture, Vec2{1, 0.8f}, 0.1f))
      .Append(Tween::Scale(picture, Vec2{1, 1}, 0.08f))
      .SetLoops(-1)
      .SetTarget(picture);
}

void BoxScript::Start() {
  if (btn_Box) {
    platform::Ref<BoxScript> self = this;
    btn_Box->onClick.AddListener([self] {
      if (BoxScript* script = self.Get()) script->Click();
    });
  }
  StartSequence(kOpenSelf, OpenSelf());
  isClicked = false;
  if (isAdBox) {
    if (LogServerManager* reporting = LogServerManager::ExistingInstance()) {
      reporting->gt_ad_button_show("主界面", "奖励一把枪", 0, "reward");
    }
  }
}

platform::Sequence BoxScript::OpenSelf() {
  if (!isAdBox) {
    co_await platform::Wait(kSelfOpenSeconds);
    Click();
    co_return;
  }
  co_await platform::Wait(kVideoBoxSeconds);
  FreeSlot();
  platform::Destroy(GetNode());
}

void BoxScript::FreeSlot() {
  if (DroppableSpace* space = gettargetSpace.Get()) space->isOccupied = false;
}

void BoxScript::Click() {
  if (!canClick) return;
  isClicked = true;
  if (!isAdBox) {
    GiveBigBoxGun();
    return;
  }
  // Otherwise the 15 second timer could free the slot and destroy the box while its panel is open.
  StopSequence(kOpenSelf);
  GameManager* manager = GameManager::Instance();
  if (manager->TryGetMoney()) {
    manager->CashRewardType = eCashType::DropBox;
    // A cash reward puts no unit on the slot, so it is released; GiveBigBoxGun leaves isOccupied
    // as it is.
    FreeSlot();
    platform::Destroy(GetNode());
    BoardServices::PushPanel("GetCashPanel");
    return;
  }
  BoardServices::OpenGiftBoxPanel(getid, gettargetSpace.Get(), this);
}

void BoxScript::GiveBigBoxGun() {
  // Set here too for callers that skip Click: the Destroy below leads to OnDestroy, which would
  // otherwise write the unit to the save again.
  isClicked = true;
  ComEventCenter::Broadcast<ComEventTypeEnum::AddItemNeedObj>(PlantSaveData(getid), gettargetSpace.Get());
  AddParticle();
  BoardServices::PlaySound(board_sound::ComboSuccess);
  platform::Destroy(GetNode());
}

void BoxScript::AddParticle() {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || !controller->OpenBoxParticle) return;
  controller->CloneParToPlay("开箱子特效", controller->OpenBoxParticle.Get(), 2, GetNode()->WorldPosition());
}

void BoxScript::KeepAsUnit() {
  // A negative index means GetInfo never ran, so there is no slot to save to.
  if (isClicked || isAdBox || slotIndex_ < 0) return;
  Draggable::SetUseSpace(slotIndex_, PlantSaveData(getid));
}

void BoxScript::OnDestroy() { KeepAsUnit(); }

// The save is written on quit and on focus loss before the board's objects
// go away, so an unopened box writes its unit then and saves again.
void BoxScript::OnApplicationQuit() {
  if (isClicked || isAdBox || slotIndex_ < 0) return;
  KeepAsUnit();
  SaveManagerCom::Save();
}

void BoxScript::OnApplicationFocus(bool focused) {
  if (focused || isClicked || isAdBox || slotIndex_ < 0) return;
  KeepAsUnit();
  SaveManagerCom::Save();
}

}  // namespace game
