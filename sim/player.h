#pragma once
// A simulated player: before every frame it may give input to the game,
// only through Simulation::Perform (presses and drags by path, leaving the
// game and coming back), deciding from what it can see (BoardView).

namespace sim {

class Simulation;

class Player {
 public:
  virtual ~Player() = default;
  virtual void Act(Simulation& simulation) = 0;
};

}  // namespace sim
