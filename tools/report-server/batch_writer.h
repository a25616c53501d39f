#pragma once
// Group commit: requests hand their checked reports to one writer thread,
// which stores whatever has queued up, up to kMaxBatchRows, in one
// transaction, and calls each report's callback only after that commit. A
// batch gathers the reports that arrived while the previous one was being
// committed, so under load a commit serves many requests and when idle a
// lone report is stored at once.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/report-server/record_store.h"

namespace report_server {

class BatchWriter {
 public:
  // The row id when stored, nothing when the database failed.
  using Done = std::function<void(std::optional<std::int64_t> id)>;

  static constexpr std::size_t kMaxBatchRows = 1000;

  explicit BatchWriter(RecordStore& store);
  // Stores what is queued, then stops the writer.
  ~BatchWriter();
  BatchWriter(const BatchWriter&) = delete;
  BatchWriter& operator=(const BatchWriter&) = delete;

  // Any thread. done runs on the writer thread and must not block.
  void Submit(Report report, Done done);

 private:
  struct Pending {
    Report report;
    Done done;
  };

  void Run();
  void Store(std::vector<Pending>& batch);

  RecordStore& store_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Pending> queue_;
  bool stopping_ = false;
  std::thread writer_;
};

}  // namespace report_server
