#pragma once
// The rules the game must keep while a simulated player plays it, checked
// every virtual minute (and the ones that need it, every second), each
// failure a sentence with the virtual time it was found at:
//   - no balance is negative or not finite;
//   - a board with units accrues income;
//   - a box that fell opens into a unit or is still owed;
//   - every reward that was announced is paid;
//   - the panel stack never stays stuck with a panel nobody can close;
//   - nothing is reported on standard error;
//   - the state saved and read back is the state in play.
// Between seconds it also counts what the timeline shows: boxes opened and
// panels opened.
//
// A fault switch breaks one reading on purpose, so a test sees that a broken
// invariant is reported; the game itself is never touched by it.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event_subscriptions.h"
#include "platform/runtime/object.h"
#include "sim/board_view.h"
#include "sim/stderr_capture.h"

namespace game {
class PanelBase;
}

namespace sim {

enum class Fault { None, NegativeCoins, UnpaidReward };
// "negative-coins", "unpaid-reward"; throws std::invalid_argument for another name.
Fault FaultNamed(const std::string& name);

std::string VirtualTimeText(double seconds);  // "2d 03:14:07"

class InvariantChecks {
 public:
  InvariantChecks(const SimulatedGame& game, Fault fault);

  // After each launch, once the board screen exists; before each quit.
  void GameLaunched();
  void GameQuitting();

  // Once a virtual second while the board runs.
  void EverySecond();
  // Once a virtual minute while the board runs.
  void EveryMinute();

  const std::vector<std::string>& Failures() const { return failures_; }
  int64_t Checks() const { return checks_; }
  int BoxesOpened() const { return boxesOpened_; }
  int PanelsOpened() const { return panelsOpened_; }
  int RewardsAnnounced() const { return rewardsAnnounced_; }
  // A reward announced and not paid yet: the player waits for the popup.
  bool RewardOwed() const { return !owed_.empty(); }

 private:
  struct OwedReward {
    double announcedAt;
    double coinsBefore, diamondsBefore;
    double coins;
    int diamonds;
  };
  struct RewardListener {
    InvariantChecks* checks;
    void OnAnnounced(int diamond, double coin) { checks->RewardAnnounced(diamond, coin); }
  };

  void Fail(const std::string& what);
  void RewardAnnounced(int diamond, double coin);
  Balances ReadBalances() const;
  void CheckBoxes();
  void CheckRewards();
  void CheckPanels();
  void CheckBalances();
  void CheckIncome();
  void CheckStandardError();
  void CheckSaveRoundTrip();
  double Now() const { return game_.VirtualSeconds(); }

  const SimulatedGame& game_;
  BoardView view_;
  Fault fault_;
  StderrCapture stderr_;
  std::vector<std::string> failures_;
  std::map<std::string, int> reported_;  // each kind of failure once a launch
  int64_t checks_ = 0;

  std::vector<BoxOnBoard> boxes_;
  int boxesOpened_ = 0;
  std::vector<OwedReward> owed_;
  int rewardsAnnounced_ = 0;
  RewardListener listener_{this};
  std::unique_ptr<game::EventSubscriptions> subscriptions_;
  platform::Ref<game::PanelBase> topPanel_;
  double topSince_ = 0;
  int panelsOpened_ = 0;
};

}  // namespace sim
