#include "engine/services/HttpClient.h"

#include "engine/core/Runtime.h"

namespace engine {

HttpClient::HttpClient(Runtime& runtime) : runtime_(runtime) {}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  cancelled_ = true;
  wake_.notify_all();
  for (auto& worker : workers_) worker.join();
  *alive_ = false;
}

void HttpClient::SendAsync(HttpRequest request, std::function<void(HttpResponse)> onMainThread) {
  std::lock_guard lock(mutex_);
  queue_.push_back({std::move(request), std::move(onMainThread)});
  if (queue_.size() > idleWorkers_ && workers_.size() < kMaxWorkers)
    workers_.emplace_back([this] { WorkerLoop(); });
  wake_.notify_one();
}

void HttpClient::WorkerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      ++idleWorkers_;
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      --idleWorkers_;
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    HttpResponse response = Http::Send(job.request, cancelled_);
    if (cancelled_) return;  // the service is going away: nobody is left to answer
    Deliver(std::move(job), std::move(response));
  }
}

// Posted to this runtime's own queue rather than through MainThread::Post, which looks up the
// current runtime: a worker thread must not read that pointer while the main thread may change it.
void HttpClient::Deliver(Job job, HttpResponse response) {
  runtime_.mainThread().Post(
      [alive = alive_, done = std::move(job.onMainThread), response = std::move(response)]() {
        if (*alive && done) done(response);
      });
}

}  // namespace engine
