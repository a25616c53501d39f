#pragma once
// The host layer's own thread. On a phone the SDKs answer from their threads
// some time after they were asked; the desktop stand-ins answer the same way:
// a task handed here reaches the main loop after its delay, never at once.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class MainThreadQueue;

class HostThread {
 public:
  HostThread() = default;
  ~HostThread();
  HostThread(const HostThread&) = delete;
  HostThread& operator=(const HostThread&) = delete;

  static HostThread& Shared();

  // Any thread: posts `task` to `queue` once `delay_seconds` have passed. A
  // queue that is gone by then (its runtime ended) drops the task.
  void PostLater(double delay_seconds, std::string where, std::function<void()> task,
                 std::weak_ptr<MainThreadQueue> queue);

 private:
  struct Pending {
    std::string where;
    std::function<void()> task;
    std::weak_ptr<MainThreadQueue> queue;
  };
  using Clock = std::chrono::steady_clock;

  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<Clock::time_point, Pending> pending_;
  std::thread thread_;
  bool stopping_ = false;
};

}  // namespace platform
