#include "platform/runtime/frame_loop.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace platform {
namespace {

std::atomic<bool> quit_signal{false};

extern "C" void OnQuitSignal(int) { quit_signal.store(true); }

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void InstallQuitSignalHandlers() {
  std::signal(SIGINT, OnQuitSignal);
  std::signal(SIGTERM, OnQuitSignal);
  // A closed terminal: the player is gone, the progress must still be kept.
  std::signal(SIGHUP, OnQuitSignal);
}

bool QuitSignalReceived() { return quit_signal.load(); }

void Backend::WaitForEvents(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

FrameLoop::FrameLoop(Runtime& runtime, Backend& backend, StepMode mode, double fixed_step)
    : runtime_(runtime), backend_(backend), mode_(mode), fixed_step_(fixed_step) {}

void FrameLoop::RunOneFrame() {
  double step = fixed_step_;
  const double start = SteadySeconds();
  if (mode_ == StepMode::RealTime) {
    step = last_frame_start_ ? start - *last_frame_start_ : 0.0;
    last_frame_start_ = start;
  }
  backend_.PollEvents(runtime_);
  runtime_.RunFrame(step);
  backend_.Present(runtime_);
  if (mode_ != StepMode::RealTime) return;

  int rate = backend_.Hidden() ? kHiddenFrameRate : runtime_.TargetFrameRate();
  // A frame not presented was not paced by the display either.
  if (backend_.PacesItself() && backend_.PresentedLastFrame() && !backend_.Hidden()) return;
  if (rate <= 0) rate = 60;  // no busy loop even when no rate was asked for
  const double due = start + 1.0 / rate;
  const double now = SteadySeconds();
  if (due <= now) return;
  // A hidden window shows nothing: it keeps its slow rate whatever events
  // come in; a shown one answers an event at once.
  if (backend_.Hidden()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
  } else {
    backend_.WaitForEvents(due - now);
  }
}

int FrameLoop::Run(std::optional<double> quit_after_seconds) {
  while (!runtime_.QuitRequested() && !QuitSignalReceived()) {
    RunOneFrame();
    if (quit_after_seconds && runtime_.Clock().unscaled_time + 1e-9 >= *quit_after_seconds) break;
  }
  runtime_.Shutdown();
  return runtime_.ExitStatus();
}

}  // namespace platform
