#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "server/SqliteDb.h"

namespace server {

// Group commit on one writing connection. The request threads themselves take turns leading:
// the first to find no leader runs every write that is waiting in one transaction, each inside
// its own savepoint (a failing write undoes only itself), commits, and wakes the others; a
// write returns once the transaction that holds it is committed, and so on disk. Checkpoints
// run on a connection of their own, off the commit path.
class SqliteWriter {
 public:
  static constexpr size_t kMaxBatch = 512;

  explicit SqliteWriter(const std::filesystem::path& file);
  ~SqliteWriter();
  SqliteWriter(const SqliteWriter&) = delete;
  SqliteWriter& operator=(const SqliteWriter&) = delete;

  // Runs `work` in the next batch; rethrows what it throws, or StoreError when the batch's
  // commit fails.
  template <class Result>
  Result Write(std::function<Result(SqliteDb&)> work) {
    std::optional<Result> result;
    Submit([&](SqliteDb& db) { result.emplace(work(db)); });
    return std::move(*result);
  }
  void Write(std::function<void(SqliteDb&)> work) { Submit(std::move(work)); }

 private:
  struct Job {
    std::function<void(SqliteDb&)> work;
    std::exception_ptr failure;
    bool done = false;
  };
  void Submit(std::function<void(SqliteDb&)> work);
  void RunBatch(const std::vector<Job*>& batch);
  void CheckpointLoop(std::filesystem::path file);

  SqliteDb db_;
  std::mutex mutex_;
  std::condition_variable finished_;
  std::condition_variable arrived_;
  std::chrono::steady_clock::time_point lastCommit_;
  std::deque<Job*> queue_;
  bool leading_ = false;
  bool stopping_ = false;
  std::condition_variable stop_;
  std::thread checkpointer_;
};

}  // namespace server
