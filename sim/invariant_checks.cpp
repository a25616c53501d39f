/*
 * Watches the game through a BoardView and collects broken rules as sentences; a failure is
 * recorded and the run goes on. Rewards arrive by event and wait in owed_ until the balances show
 * them paid, while boxes and the top panel are compared with what the previous second saw.
 * GameLaunched must come before a session's checks, as it subscribes to the reward event, and
 * GameQuitting closes the session. The faults alter only values read here.
 */
#include "sim/invariant_checks.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/com_event_type.h"
#include "core/panel_base.h"
#include "core/save_data_com.h"
#include "core/save_data_json.h"
#include "core/save_manager_com.h"
#include "platform/runtime/node.h"

namespace sim {

namespace {

// A reward popup flies its amounts in about two seconds; a panel waits for
// the player, who answers within seconds.
constexpr double kRewardPaidWithin = 60;
constexpr double kPanelAnsweredWithin = 180;
// The names of the buttons that take a panel away.
constexpr const char* kClosingButtons[] = {"btn_Close", "btn_Get", "btn_Ad", "btn_Free", "getBtn", "closeBtn"};

}  // namespace

Fault FaultNamed(const std::string& name) {
  if (name == "negative-coins") return Fault::NegativeCoins;
  if (name == "unpaid-reward") return Fault::UnpaidReward;
  throw std::invalid_argument("unknown fault \"" + name + "\" (negative-coins, unpaid-reward)");
}

// Splits whole seconds by division and remainder: 183247 is 2 days with 10447 seconds over, which
// gives "2d 02:54:07". The casts make the arguments fit %lld on platforms where int64_t is another
// type.
std::string VirtualTimeText(double seconds) {
  const auto whole = static_cast<int64_t>(std::floor(seconds));
  char text[48];
  std::snprintf(text, sizeof text, "%lldd %02lld:%02lld:%02lld", static_cast<long long>(whole / 86400),
                static_cast<long long>(whole / 3600 % 24), static_cast<long long>(whole / 60 % 60),
                static_cast<long long>(whole % 60));
  return text;
}

InvariantChecks::InvariantChecks(const SimulatedGame& game, Fault fault) : game_(game), view_(game), fault_(fault) {}

void InvariantChecks::Fail(const std::string& what) {
  failures_.push_back("at " + VirtualTimeText(Now()) + ": " + what);
}

// Subscribes anew and forgets the boxes and panel of the session before; otherwise the first check
// would take old boxes for ones that vanished.
void InvariantChecks::GameLaunched() {
  subscriptions_ = std::make_unique<game::EventSubscriptions>();
  subscriptions_->Add<game::ComEventTypeEnum::addRewardParPanel>(&listener_, &RewardListener::OnAnnounced);
  boxes_.clear();
  topPanel_.Reset();
}

void InvariantChecks::GameQuitting() {
  // Boxes left unopened stay in the save as their units; rewards in flight
  // are the player's loss by the game's rules (it pays when the flight ends).
  CheckRewards();
  // CheckRewards has just reported those past their time limit. The rest are dropped, so they
  // cannot be reported as unpaid in the next session.
  owed_.clear();
  boxes_.clear();
  subscriptions_.reset();
}

// Stores the balances at the moment of the announcement, and CheckRewards later looks for a rise
// from them. The event must therefore come before the payment is added to the balance.
void InvariantChecks::RewardAnnounced(int diamond, double coin) {
  const Balances now = view_.Money();
  // Makes the expected sum so large that no real payment reaches it, so the reward runs into its
  // time limit.
  if (fault_ == Fault::UnpaidReward) coin = coin * 2 + 1e30;
  owed_.push_back({Now(), now.coins, now.diamonds, coin, diamond});
  ++rewardsAnnounced_;
}

Balances InvariantChecks::ReadBalances() const {
  Balances balances = view_.Money();
  // The fault starts after two virtual minutes. For any balance from 0 up the result is negative:
  // 50 coins read as -51, and 0 as -1.
  if (fault_ == Fault::NegativeCoins && Now() >= 120) balances.coins = -1 - balances.coins;
  return balances;
}

void InvariantChecks::EverySecond() {
  CheckBoxes();
  CheckRewards();
  CheckPanels();
}

void InvariantChecks::EveryMinute() {
  ++checks_;
  CheckBalances();
  CheckIncome();
  CheckStandardError();
  CheckSaveRoundTrip();
}

// Looks for boxes seen a second ago whose id is gone now. A unit in the same slot counts as the
// box having opened; a box with slot -1 can never find one.
void InvariantChecks::CheckBoxes() {
  const std::vector<BoxOnBoard> boxes = view_.Boxes();
  const std::vector<UnitOnBoard> units = view_.Units();
  for (const BoxOnBoard& before : boxes_) {
    bool still = false;
    for (const BoxOnBoard& box : boxes) still = still || box.id == before.id;
    if (still) continue;
    bool unitThere = false;
    for (const UnitOnBoard& unit : units) unitThere = unitThere || unit.slot == before.slot;
    if (unitThere) {
      ++boxesOpened_;
    } else if (!before.video) {
      // A video box may go unopened; an ordinary one always leaves its unit.
      Fail("the box of unit level " + std::to_string(before.unit + 1) + " on slot " + std::to_string(before.slot) +
           " went away without its unit");
    }
  }
  boxes_ = boxes;
}

void InvariantChecks::CheckRewards() {
  const Balances now = ReadBalances();
  for (auto owed = owed_.begin(); owed != owed_.end();) {
    // The tiny tolerance absorbs floating-point rounding: for 1e9 coins owed, a rise one coin
    // short still passes. Diamonds must match in full. Coins spent before the payment arrives
    // would hide it, so the player has to hold back while RewardOwed is true.
    const bool paid = now.coins >= owed->coinsBefore + owed->coins * (1 - 1e-9) &&
                      now.diamonds >= owed->diamondsBefore + owed->diamonds;
    if (paid) {
      owed = owed_.erase(owed);
    } else if (Now() - owed->announcedAt > kRewardPaidWithin) {
      Fail("a reward of " + std::to_string(owed->coins) + " coins and " + std::to_string(owed->diamonds) +
           " diamonds announced at " + VirtualTimeText(owed->announcedAt) + " was never paid");
      owed = owed_.erase(owed);
    } else {
      ++owed;
    }
  }
}

// Times how long the same panel has stayed on top. A change of panel restarts the clock and,
// unless the new one is a reward popup, counts as a panel opened.
void InvariantChecks::CheckPanels() {
  game::PanelBase* top = view_.TopPanel();
  if (BoardView::IsRewardPopup(top) && !RewardOwed()) top = nullptr;  // the idle popup at the bottom
  if (top != topPanel_.Get()) {
    if (top && !BoardView::IsRewardPopup(top)) ++panelsOpened_;
    topPanel_ = top;
    topSince_ = Now();
    return;
  }
  if (!top) return;
  bool closable = BoardView::IsRewardPopup(top);
  for (const char* name : kClosingButtons) closable = closable || !BoardView::ShownButton(*top, name).empty();
  const double waited = Now() - topSince_;
  // A panel with no shown closing button fails after 60 seconds, and any panel after 180. Reward
  // popups count as closable, so only the longer limit applies to them.
  if ((!closable && waited > kRewardPaidWithin) || waited > kPanelAnsweredWithin) {
    Fail("the panel " + top->GetNode()->name + " has been on top since " + VirtualTimeText(topSince_) +
         (closable ? " although the player answered it" : " with no button to close it"));
    // Restarting the clock makes a panel that stays stuck fail again only after another full wait,
    // not every second.
    topSince_ = Now();
  }
}

void InvariantChecks::CheckBalances() {
  const Balances money = ReadBalances();
  const std::pair<const char*, double> balances[] = {
      {"coins", money.coins}, {"diamonds", money.diamonds}, {"cash", money.cash}, {"experience", money.experience}};
  for (const auto& [name, value] : balances) {
    // The finiteness test is needed beside the sign test, because NaN compares false with 0 and
    // would pass as not negative.
    if (!std::isfinite(value) || value < 0) Fail(std::string("the ") + name + " balance is " + std::to_string(value));
  }
}

void InvariantChecks::CheckIncome() {
  const std::vector<UnitOnBoard> units = view_.Units();
  if (units.empty()) return;
  // Written as a negated comparison so that a NaN income fails too.
  if (!(view_.IncomePerSecond() > 0)) {
    Fail(std::to_string(units.size()) + " units stand on the board and the income is " +
         std::to_string(view_.IncomePerSecond()) + " per second");
  }
  for (const UnitOnBoard& unit : units) {
    // A unit whose storage is full may stop accruing; only one that stops below its cap is a
    // failure.
    if (!unit.accruing && unit.storedSeconds < unit.capSeconds) {
      Fail("the unit of level " + std::to_string(unit.index + 1) + " on slot " + std::to_string(unit.slot) +
           " has stopped earning below its storage cap");
    }
  }
}

void InvariantChecks::CheckStandardError() {
  const std::string reported = stderr_.TakeNew();
  // Trailing newlines are cut. If the text is nothing but newlines, npos + 1 wraps to 0 and the
  // quoted part is empty, yet the failure is still recorded.
  if (!reported.empty()) Fail("reported on standard error: " + reported.substr(0, reported.find_last_not_of('\n') + 1));
}

// Saves, then compares the live state with the loaded one as JSON text, so a field that the JSON
// leaves out is not compared. This overwrites the stored save each time it runs.
void InvariantChecks::CheckSaveRoundTrip() {
  const game::SaveDataCom& state = game::SaveDataCom::Instance();
  game::SaveManagerCom::Save();
  const std::string inPlay = game::SaveDataToJson(state);
  const std::string readBack = game::SaveDataToJson(game::SaveManagerCom::LoadSaveData());
  if (inPlay != readBack) {
    size_t at = 0;
    while (at < inPlay.size() && at < readBack.size() && inPlay[at] == readBack[at]) ++at;
    // The excerpt starts up to 40 characters before the first difference: at 100 it covers 60 to
    // 139. Since the start never passes the end of either text, substr cannot throw, even when one
    // is a prefix of the other.
    const size_t from = at > 40 ? at - 40 : 0;
    Fail("the state read back from the save differs from the state in play near \"" + inPlay.substr(from, 80) +
         "\" (read back: \"" + readBack.substr(from, 80) + "\")");
  }
}

}  // namespace sim
