/*
 * Plays the board by clicks and drags, choosing each move from what the view shows at that moment.
 * Act goes through its helpers in a fixed order: whatever covers the board first, then the guide,
 * then board moves, and collecting last. A helper returns true when it has used the turn, even if
 * only by waiting, and that ends the turn. Between turns the player remembers just the times of
 * its next decision and next collection.
 */
#include "sim/board_player.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "board/bows_manager.h"
#include "core/panel_base.h"
#include "sim/simulation.h"

namespace sim {

namespace {

// A popup's buttons by what they do.
constexpr const char* kVideoButtons[] = {"btn_Ad", "btn_Free"};
// Without a video: close, take what is given, or (the card offer) buy it, as
// it only opens when the player can pay.
constexpr const char* kDeclineButtons[] = {"btn_Close", "btn_Get", "getBtn", "closeBtn"};
// A unit pays its storage when the hand passes over it; the hand goes out for
// the units more than half full.
constexpr double kCollectFill = 0.5;

// The order of `names` is the order of preference. An empty path means the button is not shown; at
// most one button is pressed.
bool PressFirstShown(Simulation& simulation, const game::PanelBase& panel, const auto& names) {
  for (const char* name : names) {
    const std::string path = BoardView::ShownButton(panel, name);
    if (!path.empty()) {
      simulation.Click(path);
      return true;
    }
  }
  return false;
}

}  // namespace

void BoardPlayer::Act(Simulation& simulation) {
  // Decisions fall on whole seconds (Simulation::kDecisionGrid); an input
  // that ran past one waits for the next.
  const double now = simulation.Game().VirtualSeconds() + 1e-9;
  // The added 1e-9 absorbs rounding in the clock: 2.9999999999 counts as second 3 instead of
  // missing it.
  if (now < nextDecision_) return;
  // Gives the next whole second strictly after now: 3.0 and 3.2 both give 4. Seconds that passed
  // during a long input are skipped, not made up.
  nextDecision_ = std::floor(now / kDecisionSeconds + 1) * kDecisionSeconds;
  const BoardView& view = simulation.View();
  if (!view.BoardReady()) return;
  if (AnswerVideo(simulation) || OpenGarden(simulation) || AnswerPopup(simulation) || CloseStoreBubble(simulation)) {
    return;
  }
  // A reward on its way to the counters is watched arriving, not spent.
  if (simulation.RewardOwed()) return;
  const std::string guide = view.GuideClosingButton();
  if (!guide.empty()) {
    simulation.Click(guide);
    return;
  }
  if (view.MergeRunning()) return;
  if (OpenBox(simulation) || MergeBestPair(simulation)) return;
  // MakeRoom comes after MergeBestPair, so a unit is sold only when no pair was left to merge. The
  // freed slot is there for Buy on a later turn.
  if (Buy(simulation) || MakeRoom(simulation) || TakeSpeedBoost(simulation)) return;
  // Reached only on turns with nothing better to do, so a busy board delays collecting. The next
  // time counts from now: a sweep at 61 allows another from 121.
  if (now >= nextCollect_) {
    nextCollect_ = now + kCollectSeconds;
    Collect(simulation);
  }
}

// A board that is not ready counts as rest. A reward popup may stay open, as it needs no press,
// but its reward must have arrived.
bool BoardPlayer::AtRest(Simulation& simulation) {
  const BoardView& view = simulation.View();
  if (!view.BoardReady()) return true;
  const game::PanelBase* top = view.TopPanel();
  return !view.VideoShowing() && (!top || BoardView::IsRewardPopup(top)) && !simulation.RewardOwed() &&
         !view.MergeRunning();
}

bool BoardPlayer::AnswerVideo(Simulation& simulation) {
  const BoardView& view = simulation.View();
  if (!view.VideoShowing()) return false;
  // A video that cannot be closed yet still uses the turn, so nothing beneath it is pressed.
  if (view.VideoCloseable()) simulation.Click(BoardView::kVideoClose);
  return true;
}

bool BoardPlayer::OpenGarden(Simulation& simulation) {
  const BoardView& view = simulation.View();
  if (view.GardenShown()) return false;
  SimulatedGame& game = simulation.Game();
  simulation.Click(game.Showing(SimulatedGame::kWeatherGuideButton) ? SimulatedGame::kWeatherGuideButton
                                                                    : SimulatedGame::kGardenButton);
  return true;
}

bool BoardPlayer::CloseStoreBubble(Simulation& simulation) {
  if (!simulation.View().StoreBubbleOpen()) return false;
  simulation.Click(BoardView::kStoreBubbleClose);
  return true;
}

bool BoardPlayer::AnswerPopup(Simulation& simulation) {
  const BoardView& view = simulation.View();
  const game::PanelBase* top = view.TopPanel();
  if (!top) return false;
  // Holds the turn only while the reward is owed; after that the player carries on with the popup
  // still on top.
  if (BoardView::IsRewardPopup(top)) return simulation.RewardOwed();  // its flight pays by itself
  if (takesVideos_ && view.VideoReady() && PressFirstShown(simulation, *top, kVideoButtons)) return true;
  // The result is ignored on purpose: a popup showing none of these buttons still ends the turn,
  // and is tried again on the next.
  PressFirstShown(simulation, *top, kDeclineButtons);
  return true;
}

bool BoardPlayer::OpenBox(Simulation& simulation) {
  const BoardView& view = simulation.View();
  for (const BoxOnBoard& box : view.Boxes()) {
    // Video boxes are passed over, not waited for, so a plain box further on can still be opened.
    if (!box.tappable || (box.video && !(takesVideos_ && view.VideoReady()))) continue;
    simulation.Click(box.path);
    return true;
  }
  return false;
}

bool BoardPlayer::MergeBestPair(Simulation& simulation) {
  // Sorted from the highest index down, so the first group with two units is the best pair: units
  // 3, 3, 5, 5, 7 merge the 5s.
  std::map<int, std::vector<int>, std::greater<>> slotsByUnit;
  for (const UnitOnBoard& unit : simulation.View().Units()) slotsByUnit[unit.index].push_back(unit.slot);
  for (const auto& [unit, slots] : slotsByUnit) {
    // A merge has to lead to an index below the limit: with a limit of 10, two 8s merge but two 9s
    // stay.
    if (slots.size() < 2 || unit + 1 >= game::BowsManager::kMaxLevelLimit) continue;
    simulation.Drag(BoardView::SlotPath(slots[1]), BoardView::SlotPath(slots[0]));
    return true;
  }
  return false;
}

bool BoardPlayer::Buy(Simulation& simulation) {
  const BoardView& view = simulation.View();
  if (view.FreeSlots() == 0 || view.Money().coins < view.QuickBuyPrice()) return false;
  simulation.Click(BoardView::kBuyButton);
  return true;
}

bool BoardPlayer::MakeRoom(Simulation& simulation) {
  const BoardView& view = simulation.View();
  // Selling without the coins for the next purchase would only shrink the board, so the price is
  // tested here as well.
  if (view.FreeSlots() > 0 || view.Money().coins < view.QuickBuyPrice()) return false;
  // Kept in a local because `lowest` points into it. The strict comparison below picks the first
  // of equally low units.
  const std::vector<UnitOnBoard> units = view.Units();
  if (units.empty()) return false;
  const UnitOnBoard* lowest = &units.front();
  for (const UnitOnBoard& unit : units) {
    if (unit.index < lowest->index) lowest = &unit;
  }
  simulation.Drag(BoardView::SlotPath(lowest->slot), BoardView::kRecycle);
  return true;
}

bool BoardPlayer::TakeSpeedBoost(Simulation& simulation) {
  const BoardView& view = simulation.View();
  if (!takesVideos_ || view.SpeedBoostRunning() || !view.VideoReady()) return false;
  simulation.Click(BoardView::kSpeedButton);
  return true;
}

void BoardPlayer::Collect(Simulation& simulation) {
  for (const UnitOnBoard& unit : simulation.View().Units()) {
    // Units without storage are excluded first, since 0 >= 0 would otherwise pass. A capacity of
    // 120 seconds is collected from 60 stored seconds on.
    if (unit.capSeconds > 0 && unit.storedSeconds >= unit.capSeconds * kCollectFill) {
      simulation.Drag(BoardView::kHand, BoardView::SlotPath(unit.slot));
    }
  }
}

}  // namespace sim
