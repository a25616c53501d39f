#pragma once
// The frame loop: a backend's events, one runtime frame, the backend's
// presentation; at real time (paced to the requested frame rate) or with a
// fixed virtual step as fast as possible (headless runs and tests).

#include <optional>

#include "platform/runtime/runtime.h"

namespace platform {

// What a window system gives the loop. The headless backend gives nothing.
class Backend {
 public:
  virtual ~Backend() = default;
  // Window and input events: focus, quit, pointer input.
  virtual void PollEvents(Runtime& /*runtime*/) {}
  // Shows the frame just drawn; a frame that drew nothing new is not shown.
  virtual void Present(Runtime& /*runtime*/) {}
  // True when the last Present showed a frame.
  virtual bool PresentedLastFrame() const { return false; }
  // Waits up to `seconds`, or less when an event comes (window input, a task
  // posted to the main loop).
  virtual void WaitForEvents(double seconds);
  // True when presenting waits for the display (vsync), so the loop need not sleep.
  virtual bool PacesItself() const { return false; }
  // True while nobody can see the frames (hidden or minimised window).
  virtual bool Hidden() const { return false; }
};

class HeadlessBackend final : public Backend {};

enum class StepMode { RealTime, FixedStep };

class FrameLoop {
 public:
  static constexpr double kDefaultStep = 1.0 / 60.0;
  // Frames per second while the window is hidden.
  static constexpr int kHiddenFrameRate = 10;

  FrameLoop(Runtime& runtime, Backend& backend, StepMode mode, double fixed_step = kDefaultStep);

  // One frame: events, the runtime frame, presentation, and (at real time)
  // the wait until the next frame is due, which an event cuts short.
  void RunOneFrame();
  // Frames until a quit is asked for (by the game, a signal, or `quit_after`
  // seconds of unscaled time), then the quit path. Returns the exit status.
  int Run(std::optional<double> quit_after_seconds);

  StepMode Mode() const { return mode_; }
  double FixedStep() const { return fixed_step_; }

 private:
  Runtime& runtime_;
  Backend& backend_;
  StepMode mode_;
  double fixed_step_;
  std::optional<double> last_frame_start_;
};

// SIGINT, SIGTERM and SIGHUP ask the running loop to quit through the normal path.
void InstallQuitSignalHandlers();
bool QuitSignalReceived();

}  // namespace platform
