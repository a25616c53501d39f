/*
 * Runs the plotting script in a child process and blocks until it ends, turning a failed start or
 * a bad exit into an exception.
 */
#include "sim/chart_drawing.h"

#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <vector>

extern char** environ;

namespace sim {

std::filesystem::path PlotScript() { return std::filesystem::path(TARNVALE_SOURCE_DIR) / "tools/sim/plot_timeline.py"; }

void DrawCharts(const std::filesystem::path& timeline, const std::filesystem::path& outStem, const std::string& title) {
  std::vector<std::string> args = {TARNVALE_PYTHON, PlotScript().string(), "--title",        title,
                                   "--out",         outStem.string(),      timeline.string()};
  // These pointers lead into the strings of args, so args must stay unchanged until the spawn; the
  // closing null marks the end of the list.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, TARNVALE_PYTHON, nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error(std::string("cannot start ") + TARNVALE_PYTHON + " for the charts");
  }
  int status = 0;
  // WIFEXITED comes before WEXITSTATUS because a child killed by a signal has no exit status.
  if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the chart script " + PlotScript().string() + " failed");
  }
}

}  // namespace sim
