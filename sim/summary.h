#pragma once
// summary.txt: what the run was, when the player first reached player levels
// 5, 10, 15 and 30 and each new top unit level, where it ended, and whether
// every invariant held.

#include <string>

#include "sim/simulation.h"

namespace sim {

std::string SummaryText(const Simulation& simulation);

}  // namespace sim
