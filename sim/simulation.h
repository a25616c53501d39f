#pragma once
// One simulated run: the game launched as a player starts it, a player
// acting on it until the span of virtual time has passed, the timeline and
// the milestones recorded, and the invariants checked all along. Every input
// goes through Perform, which can write it to a recording that a later run
// plays back (ReplayPlayer) to the same state.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "sim/board_view.h"
#include "sim/input_command.h"
#include "sim/invariant_checks.h"
#include "sim/player.h"
#include "sim/simulated_game.h"
#include "sim/timeline.h"

namespace sim {

struct SimulationOptions {
  double step = 0.1;
  uint32_t seed = 1;
  double spanSeconds = 3600;
  Fault fault = Fault::None;
  std::ostream* record = nullptr;  // the input stream, when asked for
  std::string strategy;            // named in the recording
  // The save a previous run left (SimulatedGame); none: a new player.
  std::function<void(game::SaveDataCom&)> previousRun;
};

class Simulation {
 public:
  // Frames between inputs end on every whole virtual second, where the
  // players decide: a coarse step then delays no decision, and a replay,
  // knowing only the inputs, runs the same frames.
  static constexpr double kDecisionGrid = 1;

  explicit Simulation(const SimulationOptions& options);

  // Plays until the span has passed. `progress` hears the virtual seconds done
  // now and then.
  void Run(Player& player, const std::function<void(double)>& progress = {});

  // Gives one input to the game now. A press or drag the game refuses (the
  // node is not on show or not touchable) changes nothing and is recorded
  // all the same, so a replay meets the same refusal.
  void Perform(InputCommand command);
  void Click(const std::string& path);
  void Drag(const std::string& from, const std::string& to);
  void Quit();
  void Absent(double seconds);
  void Launch();

  SimulatedGame& Game() { return game_; }
  const BoardView& View() const { return view_; }
  const Timeline& Results() const { return timeline_; }
  const InvariantChecks& Checks() const { return checks_; }
  const SimulationOptions& Options() const { return options_; }
  int VideosWatched() const { return videosWatched_; }
  // The coins the player gained, second by second (spending left out).
  double CoinsGained() const { return coinsGained_; }
  bool RewardOwed() const { return checks_.RewardOwed(); }

 private:
  void AfterFrames();
  void Sample();

  SimulationOptions options_;
  SimulatedGame game_;
  BoardView view_;
  InvariantChecks checks_;
  Timeline timeline_;
  bool boardSeen_ = false;
  double nextSecond_ = 0;
  double nextMinute_ = 60;
  int videosWatched_ = 0;
  double coinsGained_ = 0;
  double lastCoins_ = 0;
};

}  // namespace sim
