/*
 * Hands the recorded inputs to Simulation::Perform in order, each when the game's frame count
 * matches its own.
 */
#include "sim/replay_player.h"

#include <stdexcept>

#include "sim/simulation.h"

namespace sim {

void ReplayPlayer::Act(Simulation& simulation) {
  SimulatedGame& game = simulation.Game();
  // The count is read again on each pass, because a performed click or drag can run frames itself.
  while (next_ < commands_.size() && commands_[next_].frame <= game.FrameCount()) {
    const InputCommand& command = commands_[next_];
    if (command.frame < game.FrameCount()) {
      throw std::runtime_error("the replay passed frame " + std::to_string(command.frame) + " before its input \"" +
                               ToLine(command) + "\"");
    }
    ++next_;
    simulation.Perform(command);
  }
}

}  // namespace sim
