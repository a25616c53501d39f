// Headless cost of running tweens: whole frames of a runtime with 1,000
// screen objects, without tweens, with 1,000 running tweens, and with the
// same tweens grouped in sequences. The difference to the empty frame is
// what the tweens cost per frame.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/runtime/node.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

namespace platform {
namespace {

constexpr int kObjects = 1000;
constexpr double kFrame = 1.0 / 60;

enum class Load { None, Tweens, Sequences };

// The mix a busy screen has: pulses, local moves, anchored moves, turns and
// world moves, each endless so every one runs in every frame.
Tween MakeTween(Node* node, int i) {
  switch (i % 5) {
    case 0: return Tween::Scale(node, 1.1f, 0.2f).SetLoops(-1, LoopType::Yoyo);
    case 1: return Tween::LocalMoveY(node, 20, 3).SetLoops(-1, LoopType::Yoyo);
    case 2: return Tween::AnchorPosX(node, -2000, 6).SetEase(Ease::Linear).SetLoops(-1);
    case 3: return Tween::Rotate(node, 85, 1).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    default: return Tween::Move(node, {360, 640}, 0.5f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
  }
}

void RunFrames(benchmark::State& state, Load load) {
  Runtime runtime;
  Node* panel = Node::Create("panel");
  std::vector<Node*> nodes;
  for (int i = 0; i < kObjects; ++i) nodes.push_back(Node::Create("item" + std::to_string(i), panel));
  if (load == Load::Tweens) {
    for (int i = 0; i < kObjects; ++i) MakeTween(nodes[i], i);
  } else if (load == Load::Sequences) {
    // Four steps per object pair half: scale up, down, a move and back, then a wait.
    for (int i = 0; i < kObjects; i += 4) {
      TweenSequence::Create()
          .Append(Tween::Scale(nodes[i], 1.05f, 0.2f))
          .Join(Tween::LocalMoveX(nodes[i + 1], 50, 0.2f))
          .Append(Tween::Scale(nodes[i + 2], 0.95f, 0.2f))
          .Join(Tween::Rotate(nodes[i + 3], 30, 0.4f))
          .AppendInterval(0.1f)
          .SetLoops(-1);
    }
  }
  runtime.RunFrame(kFrame);  // tweens read their start values
  for (auto _ : state) runtime.RunFrame(kFrame);
  const size_t running = TweenManager::Find() ? TweenManager::Find()->RunningCount() : 0;
  state.counters["running"] = static_cast<double>(running);
  if (load != Load::None) {
    // Whole-frame time per tween (including the frame's own fixed cost).
    state.counters["per_tween"] =
        benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  }
}

void BM_FrameWithoutTweens(benchmark::State& state) { RunFrames(state, Load::None); }
void BM_FrameWith1000Tweens(benchmark::State& state) { RunFrames(state, Load::Tweens); }
void BM_FrameWith1000TweensIn250Sequences(benchmark::State& state) { RunFrames(state, Load::Sequences); }

BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWith1000TweensIn250Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform

BENCHMARK_MAIN();
