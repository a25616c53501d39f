// Wall time of the simulator (tarnvale-sim) for a virtual day of the casual
// player on a full board, at the default step and coarser ones; then, since a
// coarse step is worth having only when it plays the same game, an hour on
// the same board at each step against the 1/60 s run. A step passes when the
// coins gained (second by second, spending left out), the income per second
// at the end and the levels are within 1 % of that run. The balance at the
// end and the boxes opened are shown beside them but do not judge a step:
// the balance is what the last purchases left, and the boxes follow the free
// slots, so both swing with the second at which a purchase fell.
//
//   bench-sim_day_bench                       the day at each step, then the hour's comparison
//   bench-sim_day_bench --comparison-only     only the comparison

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/full_board_save.h"
#include "sim/board_player.h"
#include "sim/simulation.h"

namespace {

constexpr double kDay = 86400;
constexpr double kHour = 3600;
constexpr uint32_t kSeed = 7;
constexpr double kInputRateStep = 1.0 / 60.0;
const std::vector<double> kSteps = {0.1, 0.25, 0.5, 1.0};

// A player in the middle of the game: every slot full, two units a level
// from unit level 26 down, coins for a few purchases.
void FullBoard(game::SaveDataCom& save) { bench::ShapeFullBoard(save, bench::kBoardSlots, 25, 5e12); }

struct Outcome {
  sim::TimelineRow last;
  double gained = 0;  // coins gained, spending left out
  double wallSeconds = 0;
};

Outcome Play(double step, double span) {
  sim::SimulationOptions options;
  options.step = step;
  options.seed = kSeed;
  options.spanSeconds = span;
  options.strategy = "casual";
  options.previousRun = FullBoard;
  const auto started = std::chrono::steady_clock::now();
  sim::Simulation simulation(options);
  sim::BoardPlayer casual(false);
  simulation.Run(casual);
  Outcome outcome;
  outcome.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (!simulation.Checks().Failures().empty()) {
    throw std::runtime_error("an invariant failed: " + simulation.Checks().Failures().front());
  }
  const std::vector<sim::TimelineRow>& rows = simulation.Results().Rows();
  outcome.last = rows.back();
  outcome.gained = simulation.CoinsGained();
  return outcome;
}

void CasualDayOnFullBoard(benchmark::State& state, double step) {
  for (auto _ : state) {
    const Outcome day = Play(step, kDay);
    state.SetIterationTime(day.wallSeconds);
    state.counters["wall_s_per_virtual_day"] = day.wallSeconds;
    state.counters["top_unit_level"] = day.last.topUnitLevel;
  }
}

double Relative(double value, double reference) {
  return reference == 0 ? (value == 0 ? 0 : INFINITY) : 100 * (value - reference) / reference;
}

constexpr double kAccuracyPercent = 1;

bool WithinAccuracy(double value, double reference) { return std::abs(Relative(value, reference)) <= kAccuracyPercent; }

void CompareSteps() {
  std::printf("\nAn hour of the casual player on the full board, each step against 1/60 s:\n");
  const Outcome reference = Play(kInputRateStep, kHour);
  std::printf("%-8s %9s %12s %12s %6s %6s %7s   %12s %6s\n", "step", "wall", "gained", "income/s", "unit", "player",
              "within", "balance", "boxes");
  auto row = [&reference](const char* name, const Outcome& run) {
    const bool within = WithinAccuracy(run.gained, reference.gained) &&
                        WithinAccuracy(run.last.incomePerSecond, reference.last.incomePerSecond) &&
                        run.last.topUnitLevel == reference.last.topUnitLevel &&
                        run.last.playerLevel == reference.last.playerLevel;
    std::printf("%-8s %8.2fs %+11.3f%% %+11.3f%% %6d %6d %7s   %+11.3f%% %6d\n", name, run.wallSeconds,
                Relative(run.gained, reference.gained),
                Relative(run.last.incomePerSecond, reference.last.incomePerSecond), run.last.topUnitLevel,
                run.last.playerLevel, within ? "yes" : "no", Relative(run.last.coins, reference.last.coins),
                run.last.boxesOpened);
  };
  row("1/60", reference);
  for (double step : kSteps) {
    char name[16];
    std::snprintf(name, sizeof name, "%g", step);
    row(name, Play(step, kHour));
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool comparisonOnly = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--comparison-only") == 0) {
      comparisonOnly = true;
    } else {
      args.push_back(argv[i]);
    }
  }
  if (!comparisonOnly) {
    for (double step : kSteps) {
      benchmark::RegisterBenchmark(("CasualDayOnFullBoard/step:" + std::to_string(step).substr(0, 4)).c_str(),
                                   CasualDayOnFullBoard, step)
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kSecond);
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
  }
  CompareSteps();
  return 0;
}
