#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/services/Http.h"

namespace engine {

class Runtime;

// Asynchronous HTTP for the runtime: requests run on a few worker threads and each answer is
// handed to its callback on the main thread, at the start of a frame. When the service goes
// away it abandons the transfers under way and joins its workers; answers not yet delivered are
// dropped.
class HttpClient {
 public:
  static constexpr size_t kMaxWorkers = 4;

  explicit HttpClient(Runtime& runtime);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  void SendAsync(HttpRequest request, std::function<void(HttpResponse)> onMainThread);

 private:
  struct Job {
    HttpRequest request;
    std::function<void(HttpResponse)> onMainThread;
  };
  void WorkerLoop();
  void Deliver(Job job, HttpResponse response);

  Runtime& runtime_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> queue_;
  std::vector<std::thread> workers_;
  size_t idleWorkers_ = 0;
  bool stopping_ = false;
  std::atomic<bool> cancelled_{false};
  // Read and written on the main thread only; posted answers check it before running.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
