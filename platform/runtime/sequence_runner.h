#pragma once
// Runs the timed sequences of all components, in the order they started.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/sequence.h"

namespace platform {

class Component;

class SequenceRunner {
 public:
  SequenceRunner() = default;
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  void Start(Component& owner, std::string name, Sequence sequence);
  void Stop(Component& owner, std::string_view name);
  void StopAll(Component& owner);
  bool IsRunning(const Component& owner, std::string_view name) const;
  size_t RunningCount() const;

  // After the updates: game-time, real-time, next-frame and condition waits.
  void ResumeAfterUpdate();
  // After drawing: end-of-frame waits.
  void ResumeAtEndOfFrame();

 private:
  struct Slot {
    Component* owner = nullptr;
    std::string name;
    Sequence::Handle root;
    SequenceWait wait;
    bool running = false;
    bool finished = false;
  };

  void Resume(Slot& slot);
  void Finish(Slot& slot);
  bool Ready(Slot& slot, bool end_of_frame);
  void Compact();

  std::vector<std::unique_ptr<Slot>> slots_;
  int passes_running_ = 0;
};

}  // namespace platform
