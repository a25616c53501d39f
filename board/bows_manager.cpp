/*
 * Puts units and gift boxes on the board's slots, handles the result of a merge, and runs the
 * guide hand and automatic merging. Units arrive from the save in Start, from events, or through
 * the AddBow overloads, and end in CreatAndInitializeDraggableBow; boxes go through CreatBox. A
 * purchase may instead be held on its slot for a level-up offer, with the two unit indices handed
 * over through the controller. The guide hand and automatic merging both look for pairs by node
 * name, which is the unit's id.
 */
#include "board/bows_manager.h"

#include <algorithm>
#include <string>

#include "board/add_exp_particle.h"
#include "board/board_services.h"
#include "board/box_script.h"
#include "board/compose_game_controller.h"
#include "board/draggable.h"
#include "board/droppable_space.h"
#include "board/spaces_manager.h"
#include "core/com_event_center.h"
#include "core/game_manager.h"
#include "core/save_data_com.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/log.h"
#include "platform/runtime/node.h"
#include "platform/runtime/random.h"
#include "platform/tween/tween.h"
#include "reporting/log_server_manager.h"

namespace game {

using platform::Node;

namespace {
// Returns an empty list without a controller or spaces manager. The AddBow overloads that draw a
// slot stop on an empty list, so DrawFreeLevelUp and HoldForOffer can use the controller
// unchecked.
std::vector<DroppableSpace*> FreeSlots() {
  ComposeGameController* controller = ComposeGameController::Instance();
  if (!controller || !controller->spacesManager) return {};
  return controller->spacesManager->GetUnoccupied();
}

// The list must not be empty; callers test that first.
DroppableSpace* PickRandom(const std::vector<DroppableSpace*>& slots) {
  return slots[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(slots.size())))];
}
}  // namespace

void BowsManager::Awake() {
  if (ComposeGameController* controller = ComposeGameController::Instance()) controller->bowsManager = this;
}

void BowsManager::Start() {
  bowsItem = platform::LoadTemplate(kUnitTemplate);
  subscriptions_.Add<ComEventTypeEnum::AddItemNeedObj>(this, &BowsManager::CreatAndInitializeDraggableBow);
  subscriptions_.Add<ComEventTypeEnum::AddItem>(this, &BowsManager::OnAddItem);
  subscriptions_.Add<ComEventTypeEnum::AddItemWithBox>(this, &BowsManager::CreatBox);
  subscriptions_.Add<ComEventTypeEnum::WaitThreeSecondShowHandGuard>(this, &BowsManager::CheckGuideHand);
  ComposeGameController* controller = ComposeGameController::Instance();
  // DrawFreeLevelUp reads both pools, so it needs Start to have run with a controller present.
  if (controller) {
    freeLevelUpPool = controller->FreeLevelUpPool;
    quickBuyPool = controller->QuickBuyPool;
  }
  platform::Log::Info("初始化弓");
  const auto& list = SaveDataCom::Instance().PlantList;
  if (list && controller && controller->spacesManager) {
    const auto& slots = controller->spacesManager->SpaceList;
    // Entry i of the save belongs to slot i, and an empty entry leaves its slot free. The shorter
    // list ends the loop: 20 entries on 12 slots restore the first 12.
    for (size_t i = 0; i < list->size() && i < slots.size(); ++i) {
      if ((*list)[i]) CreatAndInitializeDraggableBow(*(*list)[i], slots[i]);
    }
  }
  if (handImage) handImage->GetNode()->SetActive(false);
}

// Drops the event handlers, which would otherwise still point at this object after it is gone.
void BowsManager::OnDestroy() { subscriptions_.Clear(); }

void BowsManager::CreatAndInitializeDraggableBow(PlantSaveData plant, DroppableSpace* targetSpace) {
  if (!targetSpace) throw platform::ProgrammingError("a unit needs a slot");
  // An event or a direct call can get here with no template loaded yet.
  if (!bowsItem) bowsItem = platform::LoadTemplate(kUnitTemplate);
  Node* unit = platform::Instantiate(bowsItem, GetNode());
  unit->tag = "Draggable";
  // The name is more than a label: ShowGuideHand and AutoCompareStep treat two units as equal when
  // their names match.
  unit->name = std::to_string(plant.Id);
  unit->SetWorldPosition(targetSpace->GetNode()->WorldPosition());
  // Once more after the layout has settled.
  StartSequence(SnapToSlot(unit, targetSpace->GetNode()));
  unit->SetActive(true);
  Draggable* draggable = unit->GetComponent<Draggable>();
  if (!draggable) throw platform::ProgrammingError(std::string(kUnitTemplate) + " has no Draggable");
  draggable->bowsManager = this;
  draggable->Initialization(plant, targetSpace);
  if (draggable->levelMask) draggable->levelMask->SetActive(true);
  targetSpace->isOccupied = true;
}

// Takes Refs because either node may be destroyed while the sequence waits for the next frame.
platform::Sequence BowsManager::SnapToSlot(platform::Ref<Node> unit, platform::Ref<Node> slot) {
  co_await platform::NextFrame();
  if (unit && slot) {
    Draggable* draggable = unit->GetComponent<Draggable>();
    // A unit moved or swapped meanwhile stays where it went.
    if (draggable && draggable->currentOccupiedSpace && draggable->currentOccupiedSpace->GetNode() == slot.Get()) {
      unit->SetWorldPosition(slot->WorldPosition());
    }
  }
}

void BowsManager::AddBow(int index, DroppableSpace* space, bool /*ad*/) {
  CreatAndInitializeDraggableBow(PlantSaveData(index), space);
}

// Decides whether a new unit comes with a level-up offer, and leaves the pair in LeftId and
// RightId. The distance d from the unit to the first coinsBuy entry picks the offer row. With that
// entry at 8 and index 6, d is 2, so row 1 applies; a pluslevel of 3 would give RightId 9. A
// distance outside 1 to 4 returns false before either id is written.
bool BowsManager::DrawFreeLevelUp(int index) {
  ComposeGameController* controller = ComposeGameController::Instance();
  const SaveDataCom& save = SaveDataCom::Instance();
  const auto& rows = quickBuyPool.quickBuyPools;
  const size_t row = static_cast<size_t>(save.MaxGunLevel - 1);
  if (save.MaxGunLevel < 1 || row >= rows.size() || rows[row].coinsBuy.empty()) {
    throw platform::ProgrammingError("no quick-buy row for the highest unit level " + std::to_string(save.MaxGunLevel));
  }
  const int d = rows[row].coinsBuy.front() - index;
  if (d <= 0 || d > 4) return false;
  const float u = platform::Random::Value();
  controller->LeftId = index;
  const FreeLevelUpData& offer = freeLevelUpPool.freeLevelUpDatas.at(static_cast<size_t>(d - 1));
  // The video check runs only once the chance has been won. A RightId of 0 means no offer.
  if (u < offer.levelupchance && BoardServices::IsVideoReady()) {
    controller->RightId = index + offer.pluslevel;
  } else {
    controller->RightId = 0;
  }
  platform::Log::Info("free level-up row " + std::to_string(d - 1) + " chance " + std::to_string(offer.levelupchance) +
                      " to " + std::to_string(index + offer.pluslevel));
  return controller->RightId != 0;
}

// Expects LeftId to be set already by DrawFreeLevelUp, since that unit is what the save entry
// records.
void BowsManager::HoldForOffer(DroppableSpace* slot, bool storeBuy) {
  ComposeGameController* controller = ComposeGameController::Instance();
  controller->occuedSpace = slot;
  controller->isStoreBuy = storeBuy;
  slot->isOccupied = true;
  // The unit is paid for (or was owed) already: until the panel places one,
  // the save keeps it on the reserved slot, so leaving the game with the
  // offer open brings it back on the next start. Whatever the panel places
  // there takes over the entry.
  Draggable::SetUseSpace(slot->Index(), PlantSaveData(controller->LeftId));
}

// Places a unit on a random free slot, or holds it for an offer if it was bought. With the board
// full it only logs, and no unit is created.
void BowsManager::AddBow(int index, bool buy) {
  const std::vector<DroppableSpace*> free = FreeSlots();
  if (free.empty()) {
    platform::Log::Info("没有空闲的位置了");
    return;
  }
  DroppableSpace* slot = PickRandom(free);
  // While the merge guide runs no level-up panel can open, so the bought unit
  // is placed as it is rather than held for a panel that never comes.
  if (buy && DrawFreeLevelUp(index) && SaveDataCom::Instance().CombineGuide) {
    HoldForOffer(slot, false);
    BoardServices::PushPanel("LevelUpPanel");
    return;
  }
  CreatAndInitializeDraggableBow(PlantSaveData(index), slot);
}

// The type of the second argument picks the overload: AddBow(5, true) places a bought unit
// directly, while AddBow(5, 1) drops it in a box of kind 1. Only kind 1 can turn into a level-up
// offer.
void BowsManager::AddBow(int index, int box) {
  const std::vector<DroppableSpace*> free = FreeSlots();
  if (free.empty()) {
    platform::Log::Info("没有空闲的位置了");
    return;
  }
  DroppableSpace* slot = PickRandom(free);
  // The slot is taken before any panel or box is opened, so it stays reserved on each path below.
  slot->isOccupied = true;
  if (box == 1) {
    // The offer needs the level-up panel; while the merge guide runs the box
    // drops as usual instead of holding the slot for a panel that never opens.
    if (DrawFreeLevelUp(index) && SaveDataCom::Instance().CombineGuide) {
      HoldForOffer(slot, true);
      BoardServices::PopPanel();
      BoardServices::PushPanel("LevelUpPanel");
      return;
    }
    CreatBox(index, slot, 1);
    return;
  }
  CreatBox(index, slot, box);
}

// The box kind is appended to the template name, so each kind in use needs a template of its own
// that carries a BoxScript.
void BowsManager::CreatBox(int id, DroppableSpace* targetSpace, int box) {
  if (!targetSpace) throw platform::ProgrammingError("a box needs a slot");
  const platform::TemplateRef source = platform::LoadTemplate(std::string(kBoxTemplate) + std::to_string(box));
  Node* node = platform::Instantiate(source, fallLayer ? fallLayer.Get() : GetNode());
  platform::Log::Info("目标位置的名字是：" + targetSpace->GetNode()->name);
  BoxScript* script = node->GetComponent<BoxScript>();
  if (!script) throw platform::ProgrammingError("box template " + std::to_string(box) + " has no BoxScript");
  targetSpace->isOccupied = true;
  // Set before GetInfo, which hands the script its unit and slot.
  script->landingLayer = GetNode();
  script->GetInfo(id, targetSpace);
}

// Completes a merge: two units of index n become one of index n + 1 on the target slot. The
// experience particle starts even at the level limit, where no new unit is made.
void BowsManager::AddBow(const PlantSaveData& plant, DroppableSpace* targetSpace) {
  const int n = plant.Id;
  InstanceExpParticles(n, targetSpace->GetNode());
  if (n + 1 < maxLevelLimit) CreatAndInitializeDraggableBow(PlantSaveData(n + 1), targetSpace);
  SaveDataCom& save = SaveDataCom::Instance();
  // MaxGunLevel is a count, one above the highest index reached. With it at 8, merging two units
  // of index 7 gives index 8 and raises it to 9. It is raised before the broadcasts, so handlers
  // that read the save see the new value.
  if (n + 1 >= save.MaxGunLevel) {
    save.MaxGunLevel += 1;
    ComEventCenter::Broadcast<ComEventTypeEnum::setRedPoint>();
    PopupBowLevelUpWindow(n + 1);
    if (LogServerManager* reporting = LogServerManager::ExistingInstance()) reporting->Combo_LevelUp(save.MaxGunLevel);
    ComEventCenter::Broadcast<ComEventTypeEnum::FreshBuyGun>();
    ComEventCenter::Broadcast<ComEventTypeEnum::GuideNewGunUnlock>(n + 1);
  }
}

void BowsManager::InstanceExpParticles(int combinedID, Node* targetSpace) {
  ComposeGameController* controller = ComposeGameController::Instance();
  Node* parent = controller && controller->ParticlePool ? controller->ParticlePool.Get() : GetNode();
  Node* particle = platform::Instantiate(platform::LoadTemplate(kExpParticleTemplate), parent);
  particle->SetWorldPosition(targetSpace->WorldPosition());
  AddExpParticle* flight = particle->GetComponent<AddExpParticle>();
  if (!flight) {
    // Without its flight component the particle would never remove itself, so it is destroyed
    // before the throw.
    platform::Destroy(particle);
    throw platform::ProgrammingError(std::string(kExpParticleTemplate) + " has no AddExpParticle");
  }
  // The particle pays the experience when it arrives.
  flight->AddExpAnimation(BoardServices::ExpTarget(), combinedID);
}

void BowsManager::PopupBowLevelUpWindow(int /*bowID*/) {
  GameManager* manager = GameManager::Instance();
  if (manager->TryGetMoney()) {
    // The reward type is set before the panel opens, so it is in place for the panel to read.
    manager->CashRewardType = eCashType::NewGun;
    BoardServices::PushPanel("GetCashPanel");
  } else {
    BoardServices::PushPanel("UnlockPanel");
  }
}

// Collects only direct children, in child order, and passes over those without a Draggable.
std::vector<Draggable*> BowsManager::Units() const {
  std::vector<Draggable*> units;
  for (const auto& child : GetNode()->Children()) {
    if (Draggable* unit = child->GetComponent<Draggable>()) units.push_back(unit);
  }
  return units;
}

void BowsManager::CheckGuideHand(bool open) {
  if (!open) {
    CloseHandGuide();
    return;
  }
  // isContinue is set while the hand is moving, so a repeated request does not start a second
  // wait.
  if (isContinue) return;
  StartSequence("GuideHand", GuideHandWait());
}

platform::Sequence BowsManager::GuideHandWait() {
  co_await platform::Wait(5);
  ShowGuideHand();
}

// Takes the first pair of equal units and stores both positions for the animation. isGet ends the
// outer loop as well as the inner one. If there is no pair, the hand stays as it is.
void BowsManager::ShowGuideHand() {
  childs = Units();
  isGet = false;
  for (size_t i = 0; i < childs.size() && !isGet; ++i) {
    Node* first = childs[i]->GetNode();
    if (first->name == std::to_string(kMaxLevelLimit - 1)) continue;
    for (size_t j = 0; j < childs.size(); ++j) {
      Node* second = childs[j]->GetNode();
      // The position test also keeps a unit from being paired with itself when i equals j.
      if (second->name == first->name && !(second->WorldPosition() == first->WorldPosition())) {
        startPos = first->WorldPosition();
        endPos = second->WorldPosition();
        isGet = true;
        break;
      }
    }
  }
  if (!isGet || !handImage) return;
  Node* hand = handImage->GetNode();
  hand->SetActive(true);
  hand->SetAsLastSibling();
  isContinue = true;
  HanddDoAnim();
}

// Each one-second trip starts the next from its completion, back at startPos, until isContinue is
// cleared or the manager is gone.
void BowsManager::HanddDoAnim() {
  if (!handImage) return;
  Node* hand = handImage->GetNode();
  hand->SetWorldPosition(startPos);
  platform::Ref<BowsManager> self = this;
  platform::Tween::Move(hand, endPos, 1).OnComplete([self] {
    if (BowsManager* manager = self.Get(); manager && manager->isContinue) manager->HanddDoAnim();
  });
}

void BowsManager::CloseHandGuide() {
  // Cleared first so that a trip completing now cannot start another. Stopping the sequence also
  // cancels a hand that is still in its five-second wait.
  isContinue = false;
  StopSequence("GuideHand");
  if (handImage) {
    platform::Tween::KillTweensOf(handImage->GetNode());
    handImage->GetNode()->SetActive(false);
  }
}

void BowsManager::AutoCompare() {
  StartSequence("AutoCompare", AutoCompareLoop());
  // The loop waits half a second before its first pass, so this call makes the first merge attempt
  // at once.
  AutoCompareStep();
}

platform::Sequence BowsManager::AutoCompareLoop() {
  while (true) {
    co_await platform::Wait(0.5);
    AutoCompareStep();
  }
}

// Tries at most one pair per call. The guide hand is put away first, as the units it points at may
// be about to merge.
void BowsManager::AutoCompareStep() {
  CloseHandGuide();
  childs = Units();
  d1.Reset();
  d2.Reset();
  for (size_t i = 0; i < childs.size(); ++i) {
    Node* first = childs[i]->GetNode();
    for (size_t j = 0; j < childs.size(); ++j) {
      Node* second = childs[j]->GetNode();
      if (second->name == first->name && !(second->WorldPosition() == first->WorldPosition())) {
        d1 = childs[i];
        d2 = childs[j];
        // Leaves only the inner loop, so a later match replaces an earlier one. With units named
        // 3, 5, 3, 5 in child order, the last pass leaves d1 on the fourth unit and d2 on the
        // second.
        break;
      }
    }
  }
  if (d1 && d2) d1->CheckAndExecute(d2->GetNode());
}

}  // namespace game
