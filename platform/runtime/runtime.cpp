/*
 * Runs a game's frames and tracks which runtime is current. RunFrame advances the clock, then runs
 * queued work, component passes, sequences and hooks, and processes destruction after them.
 * Frames, focus changes, shutdown and teardown each hold a Use, so code that asks for Current()
 * meanwhile gets this runtime.
 */
#include "platform/runtime/runtime.h"

#include "platform/runtime/component.h"
#include "platform/runtime/failure.h"

namespace platform {
namespace {
Runtime* current_runtime = nullptr;
}  // namespace

Runtime::Runtime() : previous_(current_runtime) { current_runtime = this; }

Runtime::~Runtime() {
  {
    // The inner block ends this Use before the check below; ending it later would overwrite that
    // check's result.
    Use use(*this);
    // Objects go before the sequence runner so their sequences stop cleanly,
    // and before the extension, which their last calls may still reach.
    scenes_.DestroyAll();
    extension_.reset();
    services_.clear();
  }
  if (current_runtime == this) current_runtime = previous_;
}

Runtime::Use::Use(Runtime& runtime) : previous_(current_runtime) { current_runtime = &runtime; }

Runtime::Use::~Use() { current_runtime = previous_; }

void Runtime::FailExtensionType(const std::type_info& asked) const {
  // Equal types come only from EmplaceExtension, since Extension calls this on a mismatch alone.
  if (*extension_type_ == asked) throw ProgrammingError("the runtime's " + TypeNameOf(asked) + " is made already");
  throw ProgrammingError("the runtime's extension is " + TypeNameOf(*extension_type_) + ", asked for " +
                         TypeNameOf(asked));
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
  // The size is read again each turn, so a hook added by a running hook for the same phase still
  // runs in this pass.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].first == phase) RunGuarded("frame hook", hooks_[i].second);
  }
}

void Runtime::RunFrame(double real_seconds) {
  Use use(*this);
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

void Runtime::NotifyFocus(bool focused) {
  Use use(*this);
  scenes_.BroadcastFocus(focused);
}

void Runtime::Shutdown() {
  if (shut_down_) return;
  // Set before the quit calls, so a nested Shutdown returns at once.
  shut_down_ = true;
  Use use(*this);
  scenes_.BroadcastQuit();
  scenes_.DestroyAll();
}

}  // namespace platform
