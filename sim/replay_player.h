#pragma once
// Plays a recording back: each input is given at the frame it was recorded
// at, so a run with the same seed, step and span reaches the same state.

#include <cstddef>
#include <vector>

#include "sim/input_command.h"
#include "sim/player.h"

namespace sim {

class ReplayPlayer : public Player {
 public:
  explicit ReplayPlayer(std::vector<InputCommand> commands) : commands_(std::move(commands)) {}
  // Throws std::runtime_error when the run has passed an input's frame
  // without reaching it (the game went another way than the recording).
  void Act(Simulation& simulation) override;
  bool Done() const { return next_ == commands_.size(); }

 private:
  std::vector<InputCommand> commands_;
  size_t next_ = 0;
};

}  // namespace sim
