#pragma once
// Work handed to the main loop from other threads (HTTP completions, SDK
// notifications). The runtime runs it at the start of the next frame.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

class MainThreadQueue {
 public:
  // Safe from any thread. `where` names the task in failure reports.
  void Post(std::string where, std::function<void()> task);
  // Main thread only: runs what was posted before this call, each guarded.
  void RunPending();
  size_t PendingCount() const;
  // Called (on the posting thread) after each Post, so a main loop waiting
  // for events wakes for the task. Set it before other threads post.
  void SetWaker(std::function<void()> waker);

 private:
  struct Task {
    std::string where;
    std::function<void()> run;
  };
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
  std::function<void()> waker_;
};

}  // namespace platform
