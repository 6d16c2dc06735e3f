#include "server/SqliteWriter.h"

#include <vector>

#include "server/Store.h"

namespace server {

SqliteWriter::SqliteWriter(const std::filesystem::path& file) : db_(file) {
  thread_ = std::thread([this] { Loop(); });
}

SqliteWriter::~SqliteWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void SqliteWriter::Submit(std::function<void(SqliteDb&)> work) {
  Job job{std::move(work), {}};
  std::future<void> done = job.done.get_future();
  {
    std::lock_guard lock(mutex_);
    if (stopping_) throw StoreError("the store is closing");
    queue_.push_back(std::move(job));
  }
  wake_.notify_one();
  done.get();
}

void SqliteWriter::Loop() {
  for (;;) {
    std::deque<Job> batch;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (queue_.empty()) return;  // stopping, and every write has been answered
      while (!queue_.empty() && batch.size() < kMaxBatch) {
        batch.push_back(std::move(queue_.front()));
        queue_.pop_front();
      }
    }
    RunBatch(batch);
  }
}

void SqliteWriter::RunBatch(std::deque<Job>& batch) {
  std::vector<std::exception_ptr> failures(batch.size());
  try {
    db_.Exec("BEGIN IMMEDIATE");
    for (size_t i = 0; i < batch.size(); ++i) {
      db_.Exec("SAVEPOINT one_write");
      try {
        batch[i].work(db_);
        db_.Exec("RELEASE one_write");
      } catch (...) {
        failures[i] = std::current_exception();
        db_.Exec("ROLLBACK TO one_write");
        db_.Exec("RELEASE one_write");
      }
    }
    db_.Exec("COMMIT");
  } catch (const std::exception& e) {
    try {
      db_.Exec("ROLLBACK");
    } catch (...) {
      // Nothing was open, or the connection is gone; each write is failed below either way.
    }
    const auto failure = std::make_exception_ptr(StoreError(std::string("commit: ") + e.what()));
    for (Job& job : batch) job.done.set_exception(failure);
    return;
  }
  for (size_t i = 0; i < batch.size(); ++i) {
    if (failures[i])
      batch[i].done.set_exception(failures[i]);
    else
      batch[i].done.set_value();
  }
}

}  // namespace server
