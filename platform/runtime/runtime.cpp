#include "platform/runtime/runtime.h"

#include "platform/runtime/failure.h"

namespace platform {
namespace {
Runtime* current_runtime = nullptr;
}  // namespace

Runtime::Runtime() : previous_(current_runtime) { current_runtime = this; }

Runtime::~Runtime() {
  // Objects go before the sequence runner so their sequences stop cleanly.
  scenes_.DestroyAll();
  current_runtime = previous_;
}

Runtime& Runtime::Current() {
  if (!current_runtime) throw ProgrammingError("no runtime is running");
  return *current_runtime;
}

bool Runtime::Exists() { return current_runtime != nullptr; }

void Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  hooks_.emplace_back(phase, std::move(hook));
}

void Runtime::RunHooks(FramePhase phase) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].first == phase) RunGuarded("frame hook", hooks_[i].second);
  }
}

void Runtime::RunFrame(double real_seconds) {
  clock_.Advance(real_seconds);
  main_queue_->RunPending();
  scenes_.RunStartPass();
  scenes_.RunUpdatePass();
  scenes_.QueueDueDestroys();
  sequences_.ResumeAfterUpdate();
  scenes_.RunLateUpdatePass();
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Render);
  sequences_.ResumeAtEndOfFrame();
  scenes_.ProcessDestroyQueue();
  scenes_.AdvanceScreenLoading();
}

void Runtime::NotifyFocus(bool focused) { scenes_.BroadcastFocus(focused); }

void Runtime::Shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  scenes_.BroadcastQuit();
  scenes_.DestroyAll();
}

}  // namespace platform
