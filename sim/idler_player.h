#pragma once
// The idler: opens the game a few times a day for a few minutes and plays
// like the casual player, then closes it; the hours between are real absence
// on the wall clock, paid as the game pays offline income at the next launch.
// The sessions fall near 08:00, 12:30, 19:00 and 22:30 local time, each
// moved by up to 20 minutes and lasting 3 to 6 minutes, drawn from the seed.

#include <cstdint>
#include <random>

#include "sim/board_player.h"

namespace sim {

class IdlerPlayer : public Player {
 public:
  explicit IdlerPlayer(uint32_t seed);
  void Act(Simulation& simulation) override;

 private:
  struct Session {
    double start, end;
  };
  // The first session starting after `seconds` of virtual time.
  Session SessionAfter(double seconds);

  BoardPlayer board_{false};
  std::mt19937 draws_;
  double sessionEnd_;
};

}  // namespace sim
