/*
 * Handles one unit on the board: it stores up income by the second, pays it out, and reacts to
 * being dragged and dropped. Accrue raises _TotalSavedTime to the unit's limit, and
 * ShowCoinGet(false, ...) turns the seconds into coins and starts the count again. CheckAndExecute
 * decides what a drop does: move to a free slot, merge with an equal unit, swap places or sell.
 * The saved PlantList mirrors the board slot by slot, so a change of slot has to update it
 * together with currentOccupiedSpace.
 */
#include "board/draggable.h"

#include <cmath>
#include <memory>

#include "board/board_numbers.h"
#include "board/board_services.h"
#include "board/bows_manager.h"
#include "board/compose_game_controller.h"
#include "board/droppable_space.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "core/tables/property_manager.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"

namespace game {

using platform::Node;
using platform::Tween;
using platform::TweenSequence;
using platform::Vec2;

namespace {
constexpr platform::Color kOpaqueWhite{1, 1, 1, 1};

// Decides whether the hand hint is asked for again after a drag; Start uses the same range of
// player levels, 2 to 30.
bool HintLevel() {
  const int level = SaveDataCom::Instance().PlayerLevel;
  return level >= 2 && level <= 30;
}
}  // namespace

void Draggable::Start() {
  // This is the coin's rest position, to which PlayTick and ShowCoinGet return it, so it is read
  // before any tick has moved the coin.
  if (CoinFly) initIncomcePos = CoinFly->rect.anchoredPosition;
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    recyleButtonImage = controller->recyleButtonImage.Get();
    bowsManager = controller->bowsManager.Get();
  }
  if (effectImage) effectImage->SetActive(false);
  const int level = SaveDataCom::Instance().PlayerLevel;
  if (level > 1 && level <= 30) ComEventCenter::Broadcast<ComEventTypeEnum::WaitThreeSecondShowHandGuard>(true);
}

// Ids count from 0 and shown levels from 1, so Id 4 is labelled 5. An Id outside the unit table
// throws. FlyTime is both the wait and the seconds added per accrual pass.
void Draggable::Initialization(const PlantSaveData& plant, DroppableSpace* space) {
  Plant = plant;
  FlyTime = 1;
  GameManager* manager = GameManager::Instance();
  if (plant.Id < 0 || static_cast<size_t>(plant.Id) >= manager->gunPropertyDatas.size()) {
    throw platform::ProgrammingError("unit index " + std::to_string(plant.Id) + " is outside the unit table");
  }
  _data = manager->gunPropertyDatas[static_cast<size_t>(plant.Id)];
  money = BoardTableDouble(_data.profitPerSecond, "profitPerSecond");
  if (incomeText) incomeText->SetText("+$" + GameManager::GetString(money));

  const int picture = BoardTableInt(PropertyManager::Instance().GetGunProp(plant.Id).resourceID, "resourceID");
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    if (picture < 0 || static_cast<size_t>(picture) >= controller->Sprite_Gun.size()) {
      throw platform::ProgrammingError("unit picture " + std::to_string(picture) + " does not exist");
    }
    const platform::PictureRef sprite = controller->Sprite_Gun[static_cast<size_t>(picture)];
    // The left and right copies get the same picture because ShowCompose flies them apart and
    // together as doubles of this unit.
    for (auto* image : {image_Gun.Get(), image_Left.Get(), image_Right.Get()}) {
      if (image) image->sprite = sprite;
    }
  }

  currentOccupiedSpace = space;
  SetUseSpace(space->Index(), Plant);
  if (levelText) levelText->SetText(std::to_string(plant.Id + 1));

  // The whole absence counts: the cap only bounds the accrual that follows.
  _TotalSavedTime = (platform::DateTime::Now() - plant.ActivateTime).TotalSeconds();
  _SavedTimeLimit = BoardTableDouble(_data.power, "power");
  // One second is also the least that CollectCoin pays out, so the coin sign never promises an
  // empty collection.
  if (_TotalSavedTime >= 1) ShowCoinGet(true, false);

  // A repeated call must not leave an older loop counting beside the new one, nor append the
  // coin's path points twice.
  StopSequence(kAccrual);
  _PointsPos.clear();
  for (const auto& point : Points) {
    if (point) _PointsPos.push_back(point->LocalPosition());
  }
  // With a limit of 600, an absence of 500 seconds goes on counting to 600. An absence of 5000
  // starts no loop and stays at 5000 until it is paid out.
  if (_TotalSavedTime < _SavedTimeLimit) StartAccrual();
}

void Draggable::StartAccrual() { StartSequence(kAccrual, Accrue()); }

// Ends at the limit, and the ticks and coin flights end with it; a pay-out that keeps the unit
// starts it again. The last step is cut to fit: with a limit of 600, 599.4 becomes 600.4 and then
// 600.
platform::Sequence Draggable::Accrue() {
  while (true) {
    co_await platform::Wait(FlyTime);
    PlayTick();
    _TotalSavedTime += FlyTime;
    if (_TotalSavedTime >= _SavedTimeLimit) {
      _TotalSavedTime = _SavedTimeLimit;
      co_return;
    }
  }
}

void Draggable::PlayTick() {
  if (image_Gun) {
    Node* picture = image_Gun->GetNode();
    // The last bounce is killed first so that two sequences never write the same scale. Each
    // bounce takes 0.7 seconds, less than the one-second tick, and leaves the picture at 1.2.
    bigger_.Kill();
    bigger_ = TweenSequence::Create()
                  .Append(Tween::Scale(picture, 1.32f, 0.5f).SetEase(platform::Ease::OutElastic))
                  .Append(Tween::Scale(picture, 1.2f, 0.2f).SetEase(platform::Ease::Linear))
                  .SetTarget(picture);
  }
  // Brings the coin sign back on the first tick after a pay-out. The check for an active node
  // keeps the pulse from restarting every second.
  if (CoinGet && !CoinGet->ActiveSelf()) ShowCoinGet(true, false);
  if (CoinFly) {
    Node* coin = CoinFly.Get();
    // Tweens left from the tick before would pull the coin away again, so they go before position,
    // size and rotation are reset.
    Tween::KillTweensOf(coin);
    coin->rect.anchoredPosition = initIncomcePos;
    coin->rect.localScale = {0, 0};
    coin->rect.localRotation = 0;
    if (!_PointsPos.empty()) Tween::LocalPath(coin, _PointsPos, 0.4f).SetEase(platform::Ease::InCubic);
    Tween::Scale(coin, 1.0f, 0.2f);
    // The half turn about the vertical axis, seen flat: the width follows the
    // cosine of the angle (made after the scale tween, so it has the last word).
    auto turn = std::make_shared<float>(0.0f);
    // The callbacks run after this call has returned, so the angle lives in shared storage and the
    // node is looked up through a Ref at each step.
    platform::Ref<Node> turning(coin);
    Tween::To([turn] { return *turn; },
              [turn, turning](float degrees) {
                *turn = degrees;
                // The height is still growing under the scale tween, so the width is derived from
                // it each time: full at 0 degrees, 0 at 90, and the negative of the height at 180,
                // which mirrors the coin.
                if (Node* node = turning.Get()) {
                  node->rect.localScale.x =
                      std::abs(node->rect.localScale.y) * std::cos(degrees * 3.14159265f / 180.0f);
                }
              },
              180.0f, 0.3f)
        .SetEase(platform::Ease::InCubic)
        .SetTarget(coin);
  }
}

// With isShow the coin sign appears and pulses; without it the sign goes and the stored seconds
// are paid out. isDestoy means the unit is about to disappear, so no new start time is saved and
// no accrual begins.
void Draggable::ShowCoinGet(bool isShow, bool isDestoy) {
  // The pulse loops without end, so it has to be killed before the scale is set back to 1, or it
  // would go on changing it.
  coinGetScale_.Kill();
  if (isShow) {
    if (CoinGet) {
      CoinGet->SetActive(true);
      CoinGet->rect.localScale = {1, 1};
      coinGetScale_ = Tween::Scale(CoinGet.Get(), 1.1f, 0.2f).SetLoops(-1, platform::LoopType::Yoyo);
    }
    return;
  }
  if (CoinGet) {
    CoinGet->SetActive(false);
    CoinGet->rect.localScale = {1, 1};
  }
  if (CoinFly) {
    Tween::KillTweensOf(CoinFly.Get());
    CoinFly->rect.anchoredPosition = initIncomcePos;
    CoinFly->rect.localScale = {0, 0};
  }
  if (ComposeGameController* controller = ComposeGameController::Instance()) {
    // Income per second times stored seconds: 5 a second over 40 seconds pays 200. The time is
    // zeroed right after, so the same seconds can't be paid by a second call.
    controller->AddCoins(money * _TotalSavedTime);
  }
  _TotalSavedTime = 0;
  StopSequence(kAccrual);
  if (!isDestoy) {
    Plant.ActivateTime = platform::DateTime::Now();
    // The save entry is a copy of this record: it must follow the pay-out,
    // or a restart would pay the same seconds again.
    if (DroppableSpace* space = currentOccupiedSpace.Get()) SetUseSpace(space->Index(), Plant);
    StartAccrual();
  }
}

// Less than one second is not paid but kept, and counting goes on. This also stops a finger that
// re-enters the unit straight after a pay-out from setting off the coin flight again.
void Draggable::CollectCoin(bool isDestroy) {
  if (_TotalSavedTime < 1) return;
  platform::Log::Info("collect " + std::to_string(_TotalSavedTime) + " s of income");
  ShowCoinGet(false, isDestroy);
  BoardServices::PlayCoinFly(GetNode()->WorldPosition());
}

// Pays only while DragHand is being dragged; a finger that merely passes over the unit collects
// nothing.
void Draggable::OnPointerEnter(platform::PointerEventData&) {
  GameManager* manager = GameManager::ExistingInstance();
  if (manager && manager->IsPickingUp) CollectCoin();
}

// ShowCompose sets isLevelUp on the unit that was dropped on, so a merge partner can't be dragged
// off before the merge is done.
bool Draggable::DragBlocked() const {
  const SaveDataCom& save = SaveDataCom::Instance();
  return (!save.CombineGuide && save.NowStep == 1) || isLevelUp;
}

Node* Draggable::RecycleNode() const { return recyleButtonImage ? recyleButtonImage->GetNode() : nullptr; }

void Draggable::OnBeginDrag(platform::PointerEventData&) {
  if (DragBlocked()) return;
  // OnDrag and OnEndDrag do nothing without this flag, so a drag that began while blocked stays
  // ignored even if the block is lifted midway.
  dragging_ = true;
  firstMoveDone_ = false;
  SetTwinkleOnCombinable(true);
  if (Node* recycle = RecycleNode()) {
    Tween::KillTweensOf(recycle);
    Tween::Scale(recycle, 1.2f, 0.1f).SetDelay(0.04f);
    recyleButtonImage->SetColor(kOpaqueWhite);
  }
  ComEventCenter::Broadcast<ComEventTypeEnum::WaitThreeSecondShowHandGuard>(false);
}

void Draggable::OnDrag(platform::PointerEventData& event) {
  if (DragBlocked() || !dragging_) return;
  GetNode()->SetAsLastSibling();
  BowsManager* manager = bowsManager.Get();
  platform::Image* floating = manager ? manager->Image_Drag.Get() : nullptr;
  // What follows the finger is the one Image_Drag of the BowsManager, given this unit's picture;
  // the unit's own picture stays behind at half opacity.
  if (floating) {
    Node* floatingNode = floating->GetNode();
    floating->sprite = image_Gun ? image_Gun->sprite : nullptr;
    if (floating->sprite) floating->SetNativeSize();
    floatingNode->SetActive(true);
    if (!firstMoveDone_) {
      if (dragedImage) {
        // Saved on the first move only. OnEndDrag restores it only when firstMoveDone_ is set, as
        // otherwise the value would be unset or left from an earlier drag.
        dragRestPosition_ = dragedImage->GetNode()->rect.anchoredPosition;
        dragedImage->SetAlpha(0.5f);
      }
      floatingNode->SetAsLastSibling();
    }
    floatingNode->SetWorldPosition(event.position);
  }
  firstMoveDone_ = true;
  ComEventCenter::Broadcast<ComEventTypeEnum::WaitThreeSecondShowHandGuard>(false);
}

void Draggable::OnEndDrag(platform::PointerEventData&) {
  if (DragBlocked() || !dragging_) return;
  dragging_ = false;
  ResetGlobalState();
  if (dragedImage) {
    dragedImage->SetColor(kOpaqueWhite);
    if (firstMoveDone_) dragedImage->GetNode()->rect.anchoredPosition = dragRestPosition_;
  }
  ComEventCenter::Broadcast<ComEventTypeEnum::WaitThreeSecondShowHandGuard>(HintLevel());
}

void Draggable::CheckAndExecute(Node* target) {
  if (!target) return;
  SaveDataCom& save = SaveDataCom::Instance();
  if (!save.CombineGuide && save.NowStep == 1) return;
  // A unit already being merged takes no part in another drop, whether as the one dropped or as
  // the target; otherwise it could be used up twice.
  if (isLevelUp) return;
  Draggable* other = target->GetComponent<Draggable>();
  if (other && other->isLevelUp) return;

  if (target->tag == "Space") {
    auto* space = target->GetComponent<DroppableSpace>();
    // An occupied or locked slot leaves the unit where it was.
    if (space && !space->isOccupied && !space->isLocked) ChangeSpace(space);
    return;
  }
  if (target->tag == "Draggable" && other) {
    if (other == this) return;
    // Equal units are recognised by equal node names, not by Plant.Id. SetTwinkleOnCombinable uses
    // the same test, so the units it lights up are the ones that would merge; the two must change
    // together.
    if (target->name == GetNode()->name) {
      BowsManager* manager = bowsManager.Get();
      const int top = manager ? manager->maxLevelLimit : BowsManager::kMaxLevelLimit;
      // With a limit of 40, Id 38 (level 39) may still merge, while Id 39 is already the top and
      // stops here.
      if (Plant.Id >= top - 1) {
        platform::Log::Info("已到等级上限,不能再合成");
        return;
      }
      if (!save.CombineGuide && save.CombineGuideStep == 1) {
        ComEventCenter::Broadcast<ComEventTypeEnum::CombineGuide2End>();
      }
      // MergeSequence reads NeedDes after its wait, so it has to be set before the sequence
      // starts.
      NeedDes = target;
      other->ShowCompose();
      StartSequence("Merge", MergeSequence());
      return;
    }
    ExchangeSpaceWith(target);
    return;
  }
  if (target->name == "RecycleButton" && save.CombineGuide) {
    DroppableSpace* space = currentOccupiedSpace.Get();
    if (space) {
      // The slot is freed both in the scene and in the save; if only one were cleared, the sold
      // unit would still hold its place or come back on loading.
      space->isOccupied = false;
      SetUseSpace(space->Index(), std::nullopt);
    }
    if (ComposeGameController* controller = ComposeGameController::Instance()) {
      // Selling returns half the price: a planePrice of 1000 pays 500.
      controller->AddCoins(GameManager::GetDouble(_data.planePrice) * 0.5);
      if (controller->RecoverParticle) {
        controller->CloneParToPlay("回收特效", controller->RecoverParticle.Get(), 2, target->WorldPosition());
      }
    }
    BoardServices::PlaySound(board_sound::Sell);
    // Runs before Destroy because it uses this unit's parent and name to reach the lit siblings,
    // which would otherwise stay lit.
    ResetGlobalState();
    platform::Destroy(GetNode());
  }
}

// An empty `plant` clears the slot, and a list that is too short is filled up with empty slots. A
// negative index must be caught before the cast to size_t, which would turn -1 into a huge size.
void Draggable::SetUseSpace(int index, const std::optional<PlantSaveData>& plant) {
  auto& list = SaveDataCom::Instance().PlantList;
  if (!list) list.emplace();
  if (index < 0) throw platform::ProgrammingError("slot index " + std::to_string(index) + " is negative");
  if (list->size() <= static_cast<size_t>(index)) list->resize(static_cast<size_t>(index) + 1);
  (*list)[static_cast<size_t>(index)] = plant;
}

void Draggable::ChangeSpace(DroppableSpace* targetSpace) {
  DroppableSpace* old = currentOccupiedSpace.Get();
  if (old) {
    // The record is copied to the new slot before the old one is cleared; the other way round an
    // empty entry would be copied.
    SetUseSpace(targetSpace->Index(), SaveDataCom::Instance().PlantList->at(static_cast<size_t>(old->Index())));
    SetUseSpace(old->Index(), std::nullopt);
    old->isOccupied = false;
  } else {
    SetUseSpace(targetSpace->Index(), Plant);
  }
  GetNode()->SetWorldPosition(targetSpace->GetNode()->WorldPosition());
  targetSpace->isOccupied = true;
  currentOccupiedSpace = targetSpace;
}

// Both slots stay occupied, so isOccupied needs no change; only the saved entries, the positions
// and the two slot references swap. If either unit has no slot, nothing happens.
void Draggable::ExchangeSpaceWith(Node* target) {
  Draggable* other = target->GetComponent<Draggable>();
  DroppableSpace* mine = currentOccupiedSpace.Get();
  DroppableSpace* theirs = other ? other->currentOccupiedSpace.Get() : nullptr;
  if (!mine || !theirs) return;
  auto& list = *SaveDataCom::Instance().PlantList;
  std::swap(list.at(static_cast<size_t>(mine->Index())), list.at(static_cast<size_t>(theirs->Index())));
  GetNode()->SetWorldPosition(theirs->GetNode()->WorldPosition());
  target->SetWorldPosition(mine->GetNode()->WorldPosition());
  currentOccupiedSpace = theirs;
  other->currentOccupiedSpace = mine;
}

// Plays on the unit dropped on, not the dragged one. The copies move 250 out in 0.14 seconds, rest
// 0.04 and return in 0.1, together 0.28, so they have met again before the 0.3 second wait in
// MergeSequence ends.
void Draggable::ShowCompose() {
  isLevelUp = true;
  Node* picture = image_Gun ? image_Gun->GetNode() : nullptr;
  if (image_Gun) image_Gun->SetAlpha(0.5f);
  auto fly = [&](platform::Image* copy, float offset) {
    if (!copy) return TweenSequence();
    Node* node = copy->GetNode();
    node->SetActive(true);
    const Vec2 rest = picture ? picture->LocalPosition() : node->LocalPosition();
    node->SetLocalPosition(rest);
    return TweenSequence::Create()
        .Append(Tween::LocalMove(node, rest + Vec2{offset, 0}, 0.14f).SetEase(platform::Ease::InQuad))
        .AppendInterval(0.04f)
        .Append(Tween::LocalMove(node, rest, 0.1f).SetEase(platform::Ease::InQuad))
        .SetTarget(node);
  };
  fly(image_Left.Get(), -250);
  TweenSequence right = fly(image_Right.Get(), 250);
  // Captured as a Ref because the callback fires later and must check that the picture still
  // exists before restoring its opacity.
  platform::Ref<platform::Image> gun = image_Gun;
  right.OnComplete([gun] {
    if (platform::Image* image = gun.Get()) image->SetAlpha(1);
  });
  SaveDataCom& save = SaveDataCom::Instance();
  if (!save.CombineGuide && save.NowStep == 2) save.NowStep = 3;
}

// Runs on the dragged unit, with isCanClick false from the start until both units are dealt with.
// Without a partner after the wait no new unit is made, but the drag state is still reset and this
// unit removed.
platform::Sequence Draggable::MergeSequence() {
  GameManager* manager = GameManager::Instance();
  manager->isCanClick = false;
  co_await platform::Wait(0.3);
  BoardServices::PlaySound(board_sound::ComboSuccess);
  Node* partner = NeedDes.Get();
  if (partner) InstantiateNextLevelWith(partner);
  ResetGlobalState();
  if (partner) {
    if (Draggable* other = partner->GetComponent<Draggable>()) other->DelayCollect();
  }
  DelayCollect();
  if (GameManager* again = GameManager::ExistingInstance()) again->isCanClick = true;
}

void Draggable::InstantiateNextLevelWith(Node* other) {
  const int n = Plant.Id;
  if (n > 38) return;
  Draggable* partner = other->GetComponent<Draggable>();
  if (!partner) return;
  // Both units are paid out first, with the flag that starts no new accrual, since neither will
  // earn again.
  partner->CollectCoin(true);
  CollectCoin(true);
  if (BowsManager* manager = bowsManager.Get()) {
    // The new unit goes to the partner's slot, so only this unit's own slot is emptied below.
    if (DroppableSpace* slot = partner->currentOccupiedSpace.Get()) manager->AddBow(Plant, slot);
  }
  if (DroppableSpace* mine = currentOccupiedSpace.Get()) {
    SetUseSpace(mine->Index(), std::nullopt);
    mine->isOccupied = false;
  }
}

void Draggable::DelayCollect() {
  // The pictures vanish at once, while the node is destroyed with a delay of 2, which gives
  // running effects and the end of MergeSequence time to finish.
  for (auto* image : {image_Left.Get(), image_Right.Get(), dragedImage.Get()}) {
    if (image) image->GetNode()->SetActive(false);
  }
  if (levelMask) levelMask->SetActive(false);
  // The unit has left its slot; its income must not stay behind on it.
  if (incomeText) incomeText->GetNode()->SetActive(false);
  platform::Destroy(GetNode(), 2);
}

void Draggable::SetEffect(bool onoff) {
  if (effectImage) effectImage->SetActive(onoff);
}

// Switching on lights only siblings with the same name; switching off clears every other unit,
// whatever its name, so none stays lit.
void Draggable::SetTwinkleOnCombinable(bool state) {
  Node* parent = GetNode()->Parent();
  if (!parent) return;
  for (const auto& child : parent->Children()) {
    Draggable* unit = child->GetComponent<Draggable>();
    if (!unit || unit == this) continue;
    if (!state) {
      unit->SetEffect(false);
    } else if (child->name == GetNode()->name) {
      unit->SetEffect(true);
    }
  }
}

// Undoes what OnBeginDrag and OnDrag changed outside this unit: the floating picture, the lit
// units and the enlarged recycle button. It is called after a drag, a merge and a sale, and may
// run twice for one drop because it only sets fixed end states.
void Draggable::ResetGlobalState() {
  if (BowsManager* manager = bowsManager.Get()) {
    if (manager->Image_Drag) manager->Image_Drag->GetNode()->SetActive(false);
  }
  SetTwinkleOnCombinable(false);
  if (Node* recycle = RecycleNode()) {
    Tween::KillTweensOf(recycle);
    Tween::Scale(recycle, 1.0f, 0.1f);
    // The button rests at an opacity of 200/255, about 0.78, and is fully opaque only during a
    // drag.
    recyleButtonImage->SetColor({1, 1, 1, 200.0f / 255.0f});
  }
}

// Plays the same effect as a sale, but at the recycle button's own place and without selling
// anything.
void Draggable::RecoverPar() {
  ComposeGameController* controller = ComposeGameController::Instance();
  Node* recycle = RecycleNode();
  if (controller && controller->RecoverParticle && recycle) {
    controller->CloneParToPlay("回收特效", controller->RecoverParticle.Get(), 2, recycle->WorldPosition());
  }
}

}  // namespace game
