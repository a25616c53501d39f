#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence Blink() {
//     while (true) {
//       co_await Wait(0.5f);        // game time: stops while the time scale is 0
//       Toggle();
//       co_await NextFrame();
//     }
//   }
//   ...
//   StartSequence("Blink", Blink());
//
// A sequence may co_await another Sequence, which then runs as part of it.
// Write sequences as member functions: a lambda coroutine's captures die with
// the lambda object, long before the sequence ends.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

// What a suspended sequence waits for; one per running sequence, shared by
// the sequences nested in it.
struct SequenceWait {
  enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
  Kind kind = Kind::None;
  double until = 0;    // game or unscaled time at which the wait ends
  uint64_t frame = 0;  // frame in which the wait began
  std::function<bool()> condition;
  std::coroutine_handle<> resume_point;  // the innermost suspended coroutine
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait* wait = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        std::coroutine_handle<> next = self.promise().continuation;
        return next ? next : std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a nested sequence runs it within the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    handle_.promise().wait = parent.promise().wait;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace sequence_detail {
SequenceWait& WaitOf(Sequence::Handle handle);
double GameTimeNow();
double UnscaledTimeNow();
uint64_t FrameNow();
}  // namespace sequence_detail

// Waits `seconds` of game time (scaled; a time scale of 0 stops it). Always
// lasts at least until the next frame.
struct Wait {
  double seconds;
  explicit Wait(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceWait& wait = sequence_detail::WaitOf(handle);
    wait.kind = SequenceWait::Kind::GameSeconds;
    wait.until = sequence_detail::GameTimeNow() + seconds;
    wait.frame = sequence_detail::FrameNow();
    wait.resume_point = handle;
  }
  void await_resume() const noexcept {}
};

// Waits `seconds` of unscaled time, which the time scale does not stop.
struct WaitRealtime {
  double seconds;
  explicit WaitRealtime(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceWait& wait = sequence_detail::WaitOf(handle);
    wait.kind = SequenceWait::Kind::RealSeconds;
    wait.until = sequence_detail::UnscaledTimeNow() + seconds;
    wait.frame = sequence_detail::FrameNow();
    wait.resume_point = handle;
  }
  void await_resume() const noexcept {}
};

// Resumes in the next frame, after the updates.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceWait& wait = sequence_detail::WaitOf(handle);
    wait.kind = SequenceWait::Kind::NextFrame;
    wait.frame = sequence_detail::FrameNow();
    wait.resume_point = handle;
  }
  void await_resume() const noexcept {}
};

// Resumes at the end of this frame, after drawing.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const {
    SequenceWait& wait = sequence_detail::WaitOf(handle);
    wait.kind = SequenceWait::Kind::EndOfFrame;
    wait.frame = sequence_detail::FrameNow();
    wait.resume_point = handle;
  }
  void await_resume() const noexcept {}
};

// Resumes once the condition holds, checked once a frame after the updates;
// a condition that already holds does not suspend.
struct Until {
  std::function<bool()> condition;
  explicit Until(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Sequence::Handle handle) {
    SequenceWait& wait = sequence_detail::WaitOf(handle);
    wait.kind = SequenceWait::Kind::Until;
    wait.condition = std::move(condition);
    wait.frame = sequence_detail::FrameNow();
    wait.resume_point = handle;
  }
  void await_resume() const noexcept {}
};

}  // namespace platform
