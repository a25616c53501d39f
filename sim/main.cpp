// tarnvale-sim: a simulated player on the real game, headless and on virtual
// time; see sim_options.h for the command line and README.md for the output.

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "sim/sim_run.h"

int main(int argc, char** argv) {
  sim::SimOptions options;
  try {
    options = sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const sim::UsageError& error) {
    std::fprintf(stderr, "tarnvale-sim: %s\n%s", error.what(), sim::kUsage);
    return 2;
  }
  try {
    sim::SimRunSwitches switches;
    if (isatty(STDOUT_FILENO)) switches.progress = stdout;
    const sim::SimOutcome outcome = sim::RunSim(options, switches);
    std::fputs(outcome.summary.c_str(), stdout);
    return outcome.failures.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tarnvale-sim: %s\n", error.what());
    return 1;
  }
}
