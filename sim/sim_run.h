#pragma once
// One run of tarnvale-sim from its options: the simulation with the player
// of the strategy (or the recording played back), then timeline.csv,
// summary.txt and the charts in the output folder.

#include <cstdio>
#include <string>
#include <vector>

#include "sim/sim_options.h"

namespace sim {

struct SimOutcome {
  std::string summary;
  std::vector<std::string> failures;
};

struct SimRunSwitches {
  std::FILE* progress = nullptr;  // a terminal for the progress bar, or none
  bool charts = true;
};

// Throws std::runtime_error when the run cannot be made (a recording that
// does not read, an output folder that cannot be written, a replay that goes
// astray).
SimOutcome RunSim(const SimOptions& options, const SimRunSwitches& switches);

}  // namespace sim
