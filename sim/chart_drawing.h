#pragma once
// chart.png and chart.svg beside a timeline.csv, drawn by the plotting script
// tools/sim/plot_timeline.py (matplotlib). The script runs as a child process
// with its arguments passed as they are, never through a shell.

#include <filesystem>
#include <string>

namespace sim {

// The script's own path in the source tree.
std::filesystem::path PlotScript();

// Throws std::runtime_error when the script cannot run or fails.
void DrawCharts(const std::filesystem::path& timeline, const std::filesystem::path& outStem, const std::string& title);

}  // namespace sim
