#pragma once
// What a player can see of the running game, read without changing it: the
// balances, the units and boxes on the board, the panel on top and the video
// on show. The strategies decide from it; the timeline and the invariant
// checks record it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/object.h"
#include "sim/simulated_game.h"

namespace game {
class BoxScript;
class CombineGuide;
class Draggable;
class PanelBase;
}  // namespace game

namespace sim {

struct UnitOnBoard {
  int slot = 0;
  int index = 0;         // unit level - 1
  double storedSeconds;  // income time stored, up to the cap
  double capSeconds;
  bool accruing = false;
};

struct BoxOnBoard {
  uint64_t id = 0;  // the node's id
  int slot = -1;
  int unit = 0;
  bool video = false;
  bool tappable = false;
  std::string path;  // what a tap presses
};

struct Balances {
  double coins = 0;
  double diamonds = 0;
  double cash = 0;
  double experience = 0;
};

class BoardView {
 public:
  static constexpr const char* kBuyButton = "Canvas/MainUI/btn_Buy";
  static constexpr const char* kSpeedButton = "Canvas/MainUI/btn_Speed";
  static constexpr const char* kHand = "Canvas/DragHand";
  static constexpr const char* kRecycle = "Canvas/RecycleButton";
  static constexpr const char* kVideoClose = "StandinVideo/btn_Close";
  static constexpr const char* kStoreBubble = "Canvas/MainUI/smallPopStore";
  static constexpr const char* kStoreBubbleClose = "Canvas/MainUI/smallPopStore/smallPopStoreCloseBtn";
  static std::string SlotPath(int slot) { return "Canvas/Spaces/" + std::to_string(slot); }

  explicit BoardView(const SimulatedGame& game) : game_(game) {}

  // False before the board screen exists (between launches, on the loading screen).
  bool BoardReady() const;
  bool GardenShown() const;

  Balances Money() const;
  double IncomePerSecond() const;
  int TopUnitLevel() const;
  int PlayerLevel() const;
  double QuickBuyPrice() const;
  bool SpeedBoostRunning() const;
  bool MergeRunning() const;  // presses wait for the merge animation
  int FreeSlots() const;

  std::vector<UnitOnBoard> Units() const;
  std::vector<BoxOnBoard> Boxes() const;

  // The panel on top of the stack, or null.
  game::PanelBase* TopPanel() const;
  static bool IsRewardPopup(const game::PanelBase* panel);
  // The path of the panel's button of this name, when it is on show.
  static std::string ShownButton(const game::PanelBase& panel, const std::string& name);

  bool VideoShowing() const;
  bool VideoCloseable() const;
  bool VideoReady() const;

  // The small store bubble that a card bought from the offer opens over the
  // board: it stays, covering slots, until its close button is pressed.
  bool StoreBubbleOpen() const;

  // The merge guide's closing step, when it waits for its press; else "".
  std::string GuideClosingButton() const;

 private:
  const SimulatedGame& game_;
  mutable platform::Ref<game::CombineGuide> guide_;
};

}  // namespace sim
