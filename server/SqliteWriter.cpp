#include "server/SqliteWriter.h"

#include <chrono>
#include <cstdio>

#include "server/Store.h"

namespace server {
namespace {

constexpr auto kCheckpointInterval = std::chrono::milliseconds(250);
constexpr auto kBusyGap = std::chrono::milliseconds(1);        // commits this close mean load
constexpr auto kCommitDelay = std::chrono::microseconds(200);  // the longest wait for company
// Prepared once: every batch runs them.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kSavepoint = "SAVEPOINT one_write";
constexpr const char* kRelease = "RELEASE one_write";
constexpr const char* kRollbackOne = "ROLLBACK TO one_write";
constexpr const char* kCommit = "COMMIT";

}  // namespace

SqliteWriter::SqliteWriter(const std::filesystem::path& file) : db_(file) {
  db_.Exec("PRAGMA wal_autocheckpoint = 0");
  db_.Exec("PRAGMA journal_size_limit = 67108864");  // the log shrinks back after a burst
  checkpointer_ = std::thread([this, file] { CheckpointLoop(file); });
}

SqliteWriter::~SqliteWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  checkpointer_.join();
}

void SqliteWriter::Submit(std::function<void(SqliteDb&)> work) {
  Job job{std::move(work), nullptr, false};
  std::unique_lock lock(mutex_);
  queue_.push_back(&job);
  arrived_.notify_one();
  while (!job.done) {
    if (leading_) {
      finished_.wait(lock);
      continue;
    }
    leading_ = true;
    // Under load another write is usually a moment away: waiting for it a little lets one
    // flush to disk carry both.
    const auto now = std::chrono::steady_clock::now();
    if (queue_.size() == 1 && now - lastCommit_ < kBusyGap)
      arrived_.wait_for(lock, kCommitDelay, [this] { return queue_.size() > 1; });
    std::vector<Job*> batch;
    while (!queue_.empty() && batch.size() < kMaxBatch) {
      batch.push_back(queue_.front());
      queue_.pop_front();
    }
    lock.unlock();
    RunBatch(batch);
    lock.lock();
    for (Job* done : batch) done->done = true;
    lastCommit_ = std::chrono::steady_clock::now();
    leading_ = false;
    finished_.notify_all();
  }
  if (job.failure) std::rethrow_exception(job.failure);
}

void SqliteWriter::RunBatch(const std::vector<Job*>& batch) {
  try {
    db_.Prepare(kBegin).Run();
    for (Job* job : batch) {
      db_.Prepare(kSavepoint).Run();
      try {
        job->work(db_);
        db_.Prepare(kRelease).Run();
      } catch (...) {
        job->failure = std::current_exception();
        db_.Prepare(kRollbackOne).Run();
        db_.Prepare(kRelease).Run();
      }
    }
    db_.Prepare(kCommit).Run();
  } catch (const std::exception& e) {
    try {
      db_.Exec("ROLLBACK");
    } catch (...) {
      // Nothing was open, or the connection is gone; each write is failed below either way.
    }
    const auto failure = std::make_exception_ptr(StoreError(std::string("commit: ") + e.what()));
    for (Job* job : batch) job->failure = failure;
  }
}

// Copies committed pages from the log into the database now and then, so that commits never
// wait for it; a checkpoint that finds the database busy just tries again later.
void SqliteWriter::CheckpointLoop(std::filesystem::path file) {
  std::optional<SqliteDb> db;
  try {
    db.emplace(file);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "farmday-server: no checkpoints: %s\n", e.what());
    return;
  }
  std::unique_lock lock(mutex_);
  while (!stop_.wait_for(lock, kCheckpointInterval, [this] { return stopping_; })) {
    lock.unlock();
    try {
      db->Exec("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const std::exception&) {
      // Busy or locked: the next round catches up.
    }
    lock.lock();
  }
}

}  // namespace server
