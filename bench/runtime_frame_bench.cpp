// Frame loop cost: an empty frame, and a frame with 10,000 nodes (each with an
// updating component) and 1,000 running sequences; prints both and their ratio.

#include <benchmark/benchmark.h>

#include "bench/recording_reporter.h"

#include <cstdio>
#include <map>
#include <string>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"

namespace {

// Both benchmarks time RunFrame with the same fixed step, one on a bare runtime and one on a tree
// built beforehand, where this component gives each node below the roots an Update to call and
// Ticker adds the sequences. main reads both times back from the reporter for the ratio.
class Counter final : public platform::Component {
 public:
  void Update() override { ++updates; }
  long updates = 0;
};

class Ticker final : public platform::Component {
 public:
  // Reads wait_frames only here, so it must be set before the node's first frame.
  void Start() override { StartSequence("tick", wait_frames ? EveryFrame() : EverySecond()); }
  platform::Sequence EveryFrame() {
    while (true) {
      co_await platform::NextFrame();
      ++ticks;
    }
  }
  // At 60 steps a second this resumes about once in 60 frames, so most frames only find it
  // waiting.
  platform::Sequence EverySecond() {
    while (true) {
      co_await platform::Wait(1.0);
      ++ticks;
    }
  }
  bool wait_frames = true;
  long ticks = 0;
};

constexpr double kStep = 1.0 / 60.0;

void EmptyFrame(benchmark::State& state) {
  platform::Runtime runtime;
  for (auto _ : state) runtime.RunFrame(kStep);
}
BENCHMARK(EmptyFrame);

void LoadedFrame(benchmark::State& state) {
  platform::Runtime runtime;
  int sequences = 0;
  for (int r = 0; r < 100; ++r) {
    platform::Node* root = platform::Node::Create("Root" + std::to_string(r));
    for (int c = 0; c < 100; ++c) {
      // Child 0 hangs from the root and the other 99 from child 0, so each tree is three levels
      // deep; the 100 roots come on top of the 10,000 nodes.
      platform::Node* node = platform::Node::Create(std::to_string(c), c == 0 ? root : root->Child(0));
      node->AddComponent<Counter>();
      // Ten of each root's 100 nodes qualify, which makes 1,000 in all, alternating between the
      // two kinds of wait.
      if (sequences < 1000 && c % 10 == 0) {
        node->AddComponent<Ticker>()->wait_frames = sequences % 2 == 0;
        ++sequences;
      }
    }
  }
  runtime.RunFrame(kStep);  // Start
  for (auto _ : state) runtime.RunFrame(kStep);
  state.counters["sequences"] = static_cast<double>(runtime.Sequences().RunningCount());
}
BENCHMARK(LoadedFrame);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RecordingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double empty = reporter.Time("EmptyFrame");
  const double loaded = reporter.Time("LoadedFrame");
  // Time gives 0 for a benchmark that did not run, for instance one filtered out, so this also
  // guards the division.
  if (empty > 0 && loaded > 0) {
    std::printf("empty frame: %.0f ns; 10,000 nodes + 1,000 sequences: %.0f ns; ratio %.0f\n", empty, loaded,
                loaded / empty);
  }
  benchmark::Shutdown();
  return 0;
}
