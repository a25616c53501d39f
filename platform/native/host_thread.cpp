/*
 * Hands tasks to main-thread queues after a delay, from one background thread that the first
 * PostLater starts. mutex_ guards the pending map, sorted by due time, and the stop flag.
 */
#include "platform/native/host_thread.h"

#include "platform/runtime/main_thread_queue.h"

namespace platform {

// Tasks still pending are dropped, not posted early.
HostThread::~HostThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

HostThread& HostThread::Shared() {
  static HostThread thread;
  return thread;
}

void HostThread::PostLater(double delay_seconds, std::string where, std::function<void()> task,
                           std::weak_ptr<MainThreadQueue> queue) {
  const auto due =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay_seconds));
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    pending_.emplace(due, Pending{std::move(where), std::move(task), std::move(queue)});
  }
  wake_.notify_all();
}

void HostThread::Loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (pending_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const auto next = pending_.begin();
    // After any wake-up the loop starts over, since a task due sooner may have been added
    // meanwhile.
    if (Clock::now() < next->first) {
      wake_.wait_until(lock, next->first);
      continue;
    }
    Pending due = std::move(next->second);
    pending_.erase(next);
    // Post runs unlocked, so other threads can call PostLater meanwhile.
    lock.unlock();
    if (auto queue = due.queue.lock()) queue->Post(std::move(due.where), std::move(due.task));
    lock.lock();
  }
}

}  // namespace platform
