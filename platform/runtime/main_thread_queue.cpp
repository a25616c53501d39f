/*
 * Collects tasks from posting threads and runs them in batches, in the order posted. A mutex
 * guards the list and the waker, but both are called outside it, so a running task may post
 * without deadlock.
 */
#include "platform/runtime/main_thread_queue.h"

#include "platform/runtime/failure.h"

namespace platform {

void MainThreadQueue::Post(std::string where, std::function<void()> task) {
  std::function<void()> waker;
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back({std::move(where), std::move(task)});
    waker = waker_;
  }
  if (waker) waker();
}

void MainThreadQueue::SetWaker(std::function<void()> waker) {
  std::lock_guard lock(mutex_);
  waker_ = std::move(waker);
}

void MainThreadQueue::RunPending() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    // The swap empties the list, so a task posted during the batch waits for the next call.
    batch.swap(tasks_);
  }
  for (Task& task : batch) RunGuarded(task.where, task.run);
}

size_t MainThreadQueue::PendingCount() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

}  // namespace platform
