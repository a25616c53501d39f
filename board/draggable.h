/*
 * Lives on a unit's own node and receives the pointer events for it. A drop comes in from outside:
 * Droppable::OnDrop finds this component on the dragged node and calls CheckAndExecute with the
 * node that was hit, so the dragged unit, not the receiver, carries out the result. Layout
 * references are listed by name in Fields(), while the other members are plain run-time state.
 * Accrual is a named sequence, and that name is how IsAccruing finds it.
 */
#pragma once
// One unit on the board: it accrues its income second by second up to its
// storage cap, pays out to the coin-collecting hand or when merged, and is
// dragged by the player to move, swap, merge or be sold.

#include <optional>
#include <vector>

#include "core/plant_save_data.h"
#include "core/tables/table_records.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/sequence.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/text.h"

namespace game {

// Both classes are named here only through Ref and pointers, so forward declarations are enough;
// code that uses their members must include their headers itself.
class BowsManager;
class DroppableSpace;

class Draggable : public platform::Component,
                  public platform::IBeginDragHandler,
                  public platform::IDragHandler,
                  public platform::IEndDragHandler,
                  public platform::IPointerEnterHandler {
 public:
  PlantSaveData Plant;
  GunPropertyData _data;
  double money = 0;
  double _TotalSavedTime = 0;
  double _SavedTimeLimit = 0;
  double FlyTime = 1;
  platform::Ref<DroppableSpace> currentOccupiedSpace;
  bool isLevelUp = false;
  platform::Ref<platform::Node> NeedDes;
  platform::Ref<BowsManager> bowsManager;

  // Layout fields of the unit template.
  platform::Ref<platform::Text> levelText;
  platform::Ref<platform::Text> incomeText;
  platform::Ref<platform::Image> image_Gun;
  platform::Ref<platform::Image> image_Left;
  platform::Ref<platform::Image> image_Right;
  platform::Ref<platform::Image> dragedImage;
  platform::Ref<platform::Node> CoinGet;
  platform::Ref<platform::Node> CoinFly;
  std::vector<platform::Ref<platform::Node>> Points;
  platform::Ref<platform::Node> effectImage;
  platform::Ref<platform::Node> levelMask;

  // Pairs each name with the member it belongs to, so a new layout field needs an entry here
  // besides its declaration. recyleButtonImage, _PointsPos and initIncomcePos are not in the list.
  static constexpr auto Fields() {
    return platform::FieldList(
        platform::FieldOf("levelText", &Draggable::levelText), platform::FieldOf("incomeText", &Draggable::incomeText),
        platform::FieldOf("image_Gun", &Draggable::image_Gun), platform::FieldOf("image_Left", &Draggable::image_Left),
        platform::FieldOf("image_Right", &Draggable::image_Right),
        platform::FieldOf("dragedImage", &Draggable::dragedImage), platform::FieldOf("CoinGet", &Draggable::CoinGet),
        platform::FieldOf("CoinFly", &Draggable::CoinFly), platform::FieldOf("Points", &Draggable::Points),
        platform::FieldOf("effectImage", &Draggable::effectImage),
        platform::FieldOf("levelMask", &Draggable::levelMask));
  }

  platform::Ref<platform::Image> recyleButtonImage;

  std::vector<platform::Vec2> _PointsPos;
  platform::Vec2 initIncomcePos;

  void Start() override;

  void Initialization(const PlantSaveData& plant, DroppableSpace* space);

  void OnBeginDrag(platform::PointerEventData& event) override;
  void OnDrag(platform::PointerEventData& event) override;
  void OnEndDrag(platform::PointerEventData& event) override;
  void OnPointerEnter(platform::PointerEventData& event) override;

  // The drop rules, in order: move, merge, swap, sale.
  void CheckAndExecute(platform::Node* target);

  void ChangeSpace(DroppableSpace* targetSpace);
  void ExchangeSpaceWith(platform::Node* target);
  void ShowCompose();
  void InstantiateNextLevelWith(platform::Node* other);
  void DelayCollect();
  // Static, so it works from a slot index without any unit at hand; the optional lets a caller
  // pass an index with no plant.
  static void SetUseSpace(int index, const std::optional<PlantSaveData>& plant);
  void ShowCoinGet(bool isShow, bool isDestoy);
  void CollectCoin(bool isDestroy);
  // Forwards with isDestroy false. As a separate overload it can also be bound where a function
  // without parameters is wanted, which a default argument would not allow.
  void CollectCoin() { CollectCoin(false); }
  void SetEffect(bool onoff);
  void SetTwinkleOnCombinable(bool state);
  void ResetGlobalState();
  void RecoverPar();

  // Asks for the running sequence by name instead of keeping a flag, so there is no second state
  // to hold in step when the accrual starts or ends.
  bool IsAccruing() const { return IsSequenceRunning(kAccrual); }

 private:
  // Starting, stopping and querying the accrual must share this key; a sequence started under
  // another name would leave IsAccruing false.
  static constexpr const char* kAccrual = "Accrual";

  bool DragBlocked() const;
  void StartAccrual();
  platform::Sequence Accrue();
  void PlayTick();
  platform::Sequence MergeSequence();
  platform::Sequence SnapNextFrame();
  platform::Node* RecycleNode() const;

  platform::Tween bigger_;
  platform::Tween coinGetScale_;
  platform::Vec2 dragRestPosition_;
  bool firstMoveDone_ = false;
  bool dragging_ = false;
};

}  // namespace game
