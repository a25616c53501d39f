/*
 * Builds the run's settings from the options or, for a replay, from the recording's header, then
 * plays the run and writes its files. The simulation lives in an inner block, and its summary,
 * failures and timeline are copied out before that block ends. The recording is written while the
 * run goes on, the timeline and summary after it, and the charts last because DrawCharts is given
 * the path of timeline.csv.
 */
#include "sim/sim_run.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "sim/board_player.h"
#include "sim/chart_drawing.h"
#include "sim/idler_player.h"
#include "sim/progress_bar.h"
#include "sim/replay_player.h"
#include "sim/simulation.h"
#include "sim/summary.h"

namespace sim {

namespace {

std::unique_ptr<Player> PlayerFor(const std::string& strategy, uint32_t seed) {
  if (strategy == "casual") return std::make_unique<BoardPlayer>(false);
  if (strategy == "video") return std::make_unique<BoardPlayer>(true);
  // The game and this player get the same seed.
  if (strategy == "idler") return std::make_unique<IdlerPlayer>(seed);
  throw std::runtime_error("unknown strategy \"" + strategy + "\"");
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!(out << text)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

SimOutcome RunSim(const SimOptions& options, const SimRunSwitches& switches) {
  const std::filesystem::path out(options.out);
  std::filesystem::create_directories(out);

  SimulationOptions run;
  run.seed = options.seed;
  run.step = options.step;
  run.spanSeconds = options.SpanSeconds();
  run.strategy = options.strategy;
  run.fault = options.fault;
  std::unique_ptr<Player> player;
  if (options.replay) {
    std::ifstream in(*options.replay);
    if (!in) throw std::runtime_error("cannot read the recording " + *options.replay);
    Recording recording = ReadRecording(in);
    // The header's values replace those set above; the fault still comes from the options.
    run.seed = recording.header.seed;
    run.step = recording.header.step;
    run.spanSeconds = recording.header.spanSeconds;
    run.strategy = recording.header.strategy;
    player = std::make_unique<ReplayPlayer>(std::move(recording.commands));
  } else {
    player = PlayerFor(options.strategy, options.seed);
  }
  // Declared outside the block below because the simulation keeps a bare pointer to this stream,
  // which has to outlive it.
  std::optional<std::ofstream> record;
  if (options.record) {
    record.emplace(*options.record, std::ios::binary | std::ios::trunc);
    if (!*record) throw std::runtime_error("cannot write the recording " + *options.record);
    run.record = &*record;
  }

  SimOutcome outcome;
  std::string csv;
  {
    Simulation simulation(run);
    std::optional<ProgressBar> bar;
    if (switches.progress) bar.emplace(switches.progress, run.spanSeconds);
    simulation.Run(*player, [&bar](double done) {
      if (bar) bar->Show(done);
    });
    if (bar) bar->Finish();
    outcome.summary = SummaryText(simulation);
    outcome.failures = simulation.Checks().Failures();
    std::ostringstream rows;
    simulation.Results().WriteCsv(rows);
    csv = rows.str();
  }
  // Output is buffered, so a write that failed may show only at this flush; the throw then comes
  // before timeline.csv and summary.txt are touched.
  if (record && !(*record << std::flush)) throw std::runtime_error("cannot write the recording " + *options.record);
  WriteFile(out / "timeline.csv", csv);
  WriteFile(out / "summary.txt", outcome.summary);
  if (switches.charts) DrawCharts(out / "timeline.csv", out / "chart", "Tarnvale, " + run.strategy + " player");
  return outcome;
}

}  // namespace sim
