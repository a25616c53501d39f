/*
 * Answers each question afresh from the game's singletons (save data, game manager, board
 * controller, panel manager) and from scene nodes, and copies what it finds into plain structs.
 * Units, Boxes and FreeSlots use the controller without a null test, so callers must see
 * BoardReady return true first. Units cross-checks the scene against the save, while Boxes reads
 * the scene alone. The merge guide is the one game object remembered between calls.
 */
#include "sim/board_view.h"

#include <algorithm>

#include "board/board_services.h"
#include "board/bows_manager.h"
#include "board/box_script.h"
#include "board/compose_game_controller.h"
#include "board/draggable.h"
#include "board/droppable_space.h"
#include "board/spaces_manager.h"
#include "core/com_panel_type.h"
#include "core/game_manager.h"
#include "core/panel_base.h"
#include "core/panel_manager.h"
#include "core/save_data_com.h"
#include "panels/combine_guide.h"
#include "platform/native/ad_standin.h"
#include "platform/native/standin_video_player.h"
#include "platform/runtime/node.h"
#include "platform/runtime/scene_manager.h"
#include "platform/ui/button.h"

namespace sim {

namespace {

game::ComposeGameController* Controller() { return game::ComposeGameController::ExistingInstance(); }

}  // namespace

// Running is tested first, so the scene is asked for only while a game runs. The scene name alone
// is not enough: both managers must also be set on the controller, because the board methods go
// through them.
bool BoardView::BoardReady() const {
  if (!game_.Running() || game_.Runtime().Scenes().ActiveScene().Name() != game::ComposeGameController::kGameScreen) {
    return false;
  }
  const game::ComposeGameController* controller = Controller();
  return controller && controller->bowsManager.Get() && controller->spacesManager.Get();
}

bool BoardView::GardenShown() const { return game_.Showing("Canvas"); }

Balances BoardView::Money() const {
  const game::SaveDataCom& save = game::SaveDataCom::Instance();
  // Balances is filled by position, so this order must follow its fields: coins, diamonds, cash,
  // experience.
  return {save.CoinsNum, static_cast<double>(save.DiamondNum), static_cast<double>(save.RMB_Number),
          static_cast<double>(save.PlayerExp)};
}

double BoardView::IncomePerSecond() const { return game::GameManager::Instance()->FreshRevenue(); }
int BoardView::TopUnitLevel() const { return game::SaveDataCom::Instance().MaxGunLevel; }
int BoardView::PlayerLevel() const { return game::SaveDataCom::Instance().PlayerLevel; }
// Without a controller the price reads 0, which means unknown rather than free.
double BoardView::QuickBuyPrice() const { return Controller() ? Controller()->nowBuyMoney : 0; }
bool BoardView::SpeedBoostRunning() const { return game::SaveDataCom::Instance().speed > 1; }
bool BoardView::MergeRunning() const { return !game::GameManager::Instance()->isCanClick; }

int BoardView::FreeSlots() const { return static_cast<int>(Controller()->spacesManager->GetUnoccupied().size()); }

// Walks the units in the scene and keeps those that the save confirms in the same slot. Without a
// saved list the result is empty, even with units on the board.
std::vector<UnitOnBoard> BoardView::Units() const {
  std::vector<UnitOnBoard> units;
  const auto& saved = game::SaveDataCom::Instance().PlantList;
  for (const game::Draggable* unit : Controller()->bowsManager->Units()) {
    const game::DroppableSpace* space = unit->currentOccupiedSpace.Get();
    if (!space || !saved) continue;
    // The two units of a merge stay on show for a moment after the new one
    // has taken the slot in the save.
    const auto slot = static_cast<size_t>(space->Index());
    // The cast above turns a negative index such as -1 into a huge number, so the size test
    // rejects it along with slots past the end. The id must match too: if the save holds id 4 in a
    // slot where two units of id 3 still stand, both are left out.
    if (slot >= saved->size() || !(*saved)[slot] || (*saved)[slot]->Id != unit->Plant.Id) continue;
    units.push_back({space->Index(), unit->Plant.Id, unit->_TotalSavedTime, unit->_SavedTimeLimit, unit->IsAccruing()});
  }
  // Sorting makes the result independent of the order in which the manager lists its units.
  std::sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a.slot < b.slot; });
  return units;
}

// Filters the children of the units' node down to active ones with a box component. A box without
// a target space is still listed, with slot -1.
std::vector<BoxOnBoard> BoardView::Boxes() const {
  std::vector<BoxOnBoard> boxes;
  // A box lands as a child of the units' node, beside the units.
  for (const auto& child : Controller()->bowsManager->GetNode()->Children()) {
    if (!child->ActiveSelf()) continue;
    const game::BoxScript* box = child->GetComponent<game::BoxScript>();
    if (!box) continue;
    const game::DroppableSpace* space = box->gettargetSpace.Get();
    // The id packs the handle's slot into the high 32 bits and its generation into the low ones:
    // slot 3, generation 2 gives 3 * 2^32 + 2 = 12884901890. A handle slot with another generation
    // therefore yields another id, which InvariantChecks relies on to tell boxes apart. The
    // widening must come before the shift, as a 32-bit value cannot be shifted by 32.
    boxes.push_back({(static_cast<uint64_t>(box->GetNode()->HandleSlot()) << 32) | box->GetNode()->HandleGeneration(),
                     space ? space->Index() : -1, box->getid, box->isAdBox, box->canClick && !box->isClicked,
                     box->GetNode()->Path() + "/Image"});
  }
  return boxes;
}

game::PanelBase* BoardView::TopPanel() const {
  const game::PanelManager* panels = game::PanelManager::ExistingInstance();
  return panels ? panels->TopPanel() : nullptr;
}

// Accepts null and answers false, so the result of TopPanel can be passed straight in.
bool BoardView::IsRewardPopup(const game::PanelBase* panel) {
  return panel && panel->PanleType == game::ComPanelType::RewardPanel;
}

// Searches the panel's whole subtree and returns the first match that is both active and shown. A
// hidden button of the same name is passed over, and "" means that none qualifies.
std::string BoardView::ShownButton(const game::PanelBase& panel, const std::string& name) {
  for (platform::Button* button : panel.GetNode()->GetComponentsInChildren<platform::Button>()) {
    const platform::Node* node = button->GetNode();
    if (node->name == name && node->ActiveInHierarchy() && node->ShownInHierarchy()) return node->Path();
  }
  return "";
}

bool BoardView::VideoShowing() const {
  return game_.Running() && platform::AdStandin::Current()->ShowingVideo() != nullptr;
}

// Both conditions count: a finished video whose close button is not visible yet cannot be closed.
bool BoardView::VideoCloseable() const {
  const platform::StandinVideoPlayer* video = platform::AdStandin::Current()->ShowingVideo();
  return video && video->Finished() && video->CloseVisible();
}

bool BoardView::VideoReady() const { return game::BoardServices::IsVideoReady(); }

bool BoardView::StoreBubbleOpen() const {
  const platform::Node* bubble = game_.Find(kStoreBubble);
  // The scale is tested as well, since a node scaled to zero can be active and still show nothing.
  return bubble && game_.Showing(kStoreBubble) && bubble->rect.localScale.x > 0;
}

// Returns a path only while the third step's node is active in the hierarchy; a guide at another
// step gives "". The cached reference is mutable so that this const method can fill it, and an
// empty reference makes the next call search again.
std::string BoardView::GuideClosingButton() const {
  // Looked up once a board screen: the guide stays until the screen goes.
  if (!guide_.Get()) guide_ = game_.Runtime().Scenes().FindObjectOfType<game::CombineGuide>(true);
  const game::CombineGuide* guide = guide_.Get();
  if (!guide || !guide->Setp3.Get() || !guide->Btn_Setp3.Get()) return "";
  if (!guide->Setp3->ActiveInHierarchy()) return "";
  return guide->Btn_Setp3->Path();
}

}  // namespace sim
