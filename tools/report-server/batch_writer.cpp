/*
 * Moves reports from many submitting threads through one queue to a single writer thread. Submit
 * and the destructor change the shared state under the mutex and then wake Run, which takes a
 * batch and hands it to Store. Store answers each report through its callback, with an id or with
 * nothing.
 */
#include "tools/report-server/batch_writer.h"

#include <iostream>
#include <utility>

namespace report_server {

// writer_ is declared last in the class, so the mutex, queue and flag already exist when the
// thread starts using them.
BatchWriter::BatchWriter(RecordStore& store) : store_(store), writer_([this] { Run(); }) {}

BatchWriter::~BatchWriter() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex so that the writer cannot miss it between testing its condition and
    // going to sleep.
    stopping_ = true;
  }
  arrived_.notify_one();
  writer_.join();
}

void BatchWriter::Submit(Report report, Done done) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(report), std::move(done)});
  }
  arrived_.notify_one();
}

void BatchWriter::Run() {
  std::vector<Pending> batch;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      arrived_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and everything is stored
      // With 2500 reports waiting, the batches are 1000, 1000 and 500.
      while (!queue_.empty() && batch.size() < kMaxBatchRows) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    // Runs after the lock is released, so Submit is not held up by the database.
    Store(batch);
    batch.clear();
  }
}

void BatchWriter::Store(std::vector<Pending>& batch) {
  std::vector<const Report*> reports;
  reports.reserve(batch.size());
  for (const Pending& pending : batch) reports.push_back(&pending.report);
  try {
    const auto ids = store_.StoreAll(reports);
    // Ids are matched to reports by position.
    for (std::size_t i = 0; i < batch.size(); ++i) batch[i].done(ids[i]);
    return;
  } catch (const StorageError& error) {
    std::cerr << "report-server: " << error.what() << '\n';
  }
  // A lone report has already been tried on its own, so trying again would only repeat the
  // failure.
  if (batch.size() == 1) {
    batch.front().done(std::nullopt);
    return;
  }
  // Nothing of the batch was stored. Each report on its own, so that one
  // the database refuses does not take the others down with it.
  for (Pending& pending : batch) {
    try {
      pending.done(store_.StoreAll({&pending.report}).front());
    } catch (const StorageError& error) {
      std::cerr << "report-server: " << error.what() << '\n';
      pending.done(std::nullopt);
    }
  }
}

}  // namespace report_server
