#pragma once
// Creates every unit and gift box on the board: the units restored from the
// save, quick-buy units (with the free level-up offer), box drops and the
// unit a merge produces; shows the merge hint hand and runs the auto-merge
// step.

#include <vector>

#include "core/event_subscriptions.h"
#include "core/plant_save_data.h"
#include "core/tables/pool_records.h"
#include "platform/res/template.h"
#include "platform/runtime/component.h"
#include "platform/runtime/field_list.h"
#include "platform/runtime/sequence.h"
#include "platform/ui/image.h"

namespace game {

class DroppableSpace;
class Draggable;

class BowsManager : public platform::Component {
 public:
  static constexpr int kMaxLevelLimit = 40;
  static constexpr const char* kUnitTemplate = "ComResources/2DPrefabs/Bow1";
  static constexpr const char* kBoxTemplate = "ComResources/2DPrefabs/Box";
  static constexpr const char* kExpParticleTemplate = "Particles/AddExp";

  int maxLevelLimit = kMaxLevelLimit;
  platform::Ref<platform::Image> Image_Drag;
  platform::Ref<platform::Image> handImage;
  // Where boxes fall before they land on the board: a layer drawn above the
  // head-up display, so a falling box passes in front of its top bar. Without
  // one they fall on the board's own layer.
  platform::Ref<platform::Node> fallLayer;

  static constexpr auto Fields() {
    return platform::FieldList(platform::FieldOf("Image_Drag", &BowsManager::Image_Drag),
                               platform::FieldOf("handImage", &BowsManager::handImage),
                               platform::FieldOf("fallLayer", &BowsManager::fallLayer));
  }

  FreeLevelUpPool freeLevelUpPool;
  QuickBuyPool quickBuyPool;
  platform::TemplateRef bowsItem;
  platform::Ref<Draggable> d1;
  platform::Ref<Draggable> d2;
  std::vector<Draggable*> childs;
  platform::Vec2 startPos;
  platform::Vec2 endPos;
  bool isGet = false;
  bool isContinue = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Listener of AddItemNeedObj.
  void CreatAndInitializeDraggableBow(PlantSaveData plant, DroppableSpace* targetSpace);
  void AddBow(int index, DroppableSpace* space, bool ad);
  // Quick-buy placement on a random free slot.
  void AddBow(int index, bool buy);
  // Listener of AddItem: a gift box of kind `box` on a random free slot.
  void AddBow(int index, int box);
  // The unit a merge of two units of index plant.Id produces.
  void AddBow(const PlantSaveData& plant, DroppableSpace* targetSpace);
  // Listener of AddItemWithBox.
  void CreatBox(int id, DroppableSpace* targetSpace, int box);

  void InstanceExpParticles(int combinedID, platform::Node* targetSpace);
  void PopupBowLevelUpWindow(int bowID);

  // Listener of WaitThreeSecondShowHandGuard.
  void CheckGuideHand(bool open);
  void ShowGuideHand();
  void CloseHandGuide();
  void HanddDoAnim();

  void AutoCompare();

  // The units on the board, in child order.
  std::vector<Draggable*> Units() const;

 private:
  void OnAddItem(int index, int box) { AddBow(index, box); }
  // Draws the free level-up offer into the board controller; true when one
  // was made (RightId is not 0).
  bool DrawFreeLevelUp(int index);
  // Reserves the slot for the level-up panel and keeps the unit bought
  // (LeftId) in the save there while the panel decides.
  void HoldForOffer(DroppableSpace* slot, bool storeBuy);
  platform::Sequence SnapToSlot(platform::Ref<platform::Node> unit, platform::Ref<platform::Node> slot);
  platform::Sequence GuideHandWait();
  platform::Sequence AutoCompareLoop();
  void AutoCompareStep();

  EventSubscriptions subscriptions_;
};

}  // namespace game
