#pragma once
// Drives a running game the way a player and a clock would: presses, clicks
// and drags on nodes found by path, time advanced frame by frame, waits for
// conditions. Used by scene tests, end-to-end tests and `--script FILE`.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"
#include "platform/ui/pointer_events.h"

namespace platform {

class EventSystem;

class AutomationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AutomationDriver {
 public:
  // The touch the driver presses with (a first finger).
  static constexpr int kPointerId = 1;

  // `run_frame` runs one whole frame (a FrameLoop's RunOneFrame, or a plain
  // Runtime::RunFrame with `step_seconds`).
  AutomationDriver(Runtime& runtime, std::function<void()> run_frame, double step_seconds);
  // A driver stepping the runtime directly with a fixed step.
  explicit AutomationDriver(Runtime& runtime, double step_seconds = 1.0 / 60.0);

  // The node at "Root/child/…" in the active screen or among the survivors.
  Node* Find(std::string_view path) const;
  Node& Require(std::string_view path) const;

  // Pointer input at a node's centre, one frame after each step. When the
  // runtime has an event system the input goes through it as a touch at the
  // centre of the node's rect, so whatever is on top there takes it (touch
  // filters and the press gate apply); otherwise the node's handlers (or the
  // nearest enclosing ones) are called directly.
  void Down(std::string_view path);
  void Up(std::string_view path);
  // Down, up and click on the same node.
  void Click(std::string_view path);
  // Press, then move in `steps` frames onto `to`, drop there and release.
  // Through an event system a drag starts only once the pointer has moved
  // past its drag threshold.
  void Drag(std::string_view from, std::string_view to, int steps = 8);

  void Frames(int count);
  // Runs frames until `seconds` of unscaled time have passed.
  void Advance(double seconds);
  // Runs frames until the condition holds; false after `timeout_seconds`.
  bool WaitFor(const std::function<bool()>& condition, double timeout_seconds);

  void Focus(bool focused);

  // The node tree as indented text: name, [components], (inactive), (hidden).
  std::string DumpTree() const;

  // Where screenshots go; a headless run has none.
  void SetScreenshotTaker(std::function<void(const std::string& file)> taker) { screenshot_ = std::move(taker); }
  void Screenshot(const std::string& file);

  double StepSeconds() const { return step_seconds_; }

 private:
  Node& RequireTouchable(std::string_view path) const;
  PointerEventData EventAt(Node& node) const;
  void DragThrough(EventSystem& events, Vec2 start, Vec2 end, int steps);

  Runtime& runtime_;
  std::function<void()> run_frame_;
  double step_seconds_;
  std::function<void(const std::string&)> screenshot_;
  PointerEventData pressed_;
};

}  // namespace platform
