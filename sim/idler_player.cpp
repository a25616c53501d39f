/*
 * Alternates between short sessions, in which a BoardPlayer does the playing, and absences that
 * end at the next drawn session. All times are virtual seconds since the first launch, and one
 * seeded generator supplies every shift and length, so the order of draws is part of what a seed
 * reproduces.
 */
#include "sim/idler_player.h"

#include <cmath>

#include "sim/simulation.h"

namespace sim {

namespace {

constexpr double kSessionHours[] = {8, 12.5, 19, 22.5};
constexpr double kShiftSeconds = 20 * 60;
constexpr double kShortestSession = 3 * 60;
constexpr double kLongestSession = 6 * 60;
constexpr double kDay = 86400;

// Hours since midnight of the first launch's day.
double StartHour() {
  const platform::DateTime& start = SimulatedGame::kStart;
  return start.Hour() + start.Minute() / 60.0;
}

}  // namespace

IdlerPlayer::IdlerPlayer(uint32_t seed) : draws_(seed), sessionEnd_(kLongestSession) {}

IdlerPlayer::Session IdlerPlayer::SessionAfter(double seconds) {
  std::uniform_real_distribution<double> shift(-kShiftSeconds, kShiftSeconds);
  std::uniform_real_distribution<double> length(kShortestSession, kLongestSession);
  const double sinceMidnight = seconds + StartHour() * 3600;
  for (double day = std::floor(sinceMidnight / kDay);; ++day) {
    for (double hour : kSessionHours) {
      // Clock time becomes virtual time by subtracting the start hour: with a first launch at
      // 09:00, the 12:30 session lies at 45000 - 32400 = 12600 seconds, before its shift.
      const double start = day * kDay + hour * 3600 + shift(draws_) - StartHour() * 3600;
      if (start > seconds) {
        const double end = start + length(draws_);
        return {start, end};
      }
    }
  }
}

void IdlerPlayer::Act(Simulation& simulation) {
  SimulatedGame& game = simulation.Game();
  if (!game.Running()) return;
  // A session may overrun its end, because quitting waits until the board player is at rest.
  if (game.VirtualSeconds() < sessionEnd_ || !BoardPlayer::AtRest(simulation)) {
    board_.Act(simulation);
    return;
  }
  const Session next = SessionAfter(game.VirtualSeconds());
  simulation.Quit();
  // The clock is read again after Quit, so time spent quitting is not added to the absence.
  simulation.Absent(next.start - game.VirtualSeconds());
  simulation.Launch();
  sessionEnd_ = next.end;
}

}  // namespace sim
