#pragma once
#include <condition_variable>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "server/SqliteDb.h"

namespace server {

// Group commit: one thread owns the writing connection and runs every write that is waiting
// in one transaction, each inside its own savepoint, so a failing write undoes only itself. A
// write returns once the transaction that holds it is committed (and so on disk).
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
    std::promise<void> done;
  };
  void Submit(std::function<void(SqliteDb&)> work);
  void Loop();
  void RunBatch(std::deque<Job>& batch);

  SqliteDb db_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace server
