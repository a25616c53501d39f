#pragma once
// A console reporter that also keeps each benchmark's times per iteration and
// its counters, so a benchmark program can print figures and ratios after the
// run, and whether any benchmark stopped with an error. With repetitions the
// figures are the mean of the repetitions.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RecordingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        any_error_ = true;
        continue;
      }
      const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
      if (run.run_type == Run::RT_Aggregate && !mean) continue;
      // Named without a fixed iteration count, as the benchmark was registered.
      benchmark::BenchmarkName name = run.run_name;
      name.iterations.clear();
      Figures& figures = figures_[name.str()];
      if (figures.mean && !mean) continue;
      figures.mean = mean;
      figures.real = run.GetAdjustedRealTime();
      figures.cpu = run.GetAdjustedCPUTime();
      for (const auto& [name, counter] : run.counters) figures.counters[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // In the benchmark's own time unit; 0 when it did not run.
  double Time(const std::string& name) const { return Find(name).real; }
  double CpuTime(const std::string& name) const { return Find(name).cpu; }
  // The counter's value; 0 when the benchmark or the counter is missing.
  double Counter(const std::string& name, const std::string& counter) const {
    const Figures& figures = Find(name);
    auto found = figures.counters.find(counter);
    return found == figures.counters.end() ? 0.0 : found->second;
  }
  bool AnyError() const { return any_error_; }

 private:
  struct Figures {
    double real = 0;
    double cpu = 0;
    bool mean = false;
    std::map<std::string, double> counters;
  };
  const Figures& Find(const std::string& name) const {
    static const Figures kNone;
    auto found = figures_.find(name);
    return found == figures_.end() ? kNone : found->second;
  }

  std::map<std::string, Figures> figures_;
  bool any_error_ = false;
};
