/*
 * Answers HTTP requests with a canned reply from a background thread. The constructor returns only
 * once the server is running, so url() can be used at once; the destructor frees held requests
 * before it stops the server and joins the thread.
 */
#pragma once
#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A loopback server that answers every POST with one fixed status and body, or holds every
// request until it goes (a hung backend).
class FakeBackendServer {
 public:
  FakeBackendServer(int status, std::string body, bool hang = false) {
    server_.Post(".*", [this, status, body, hang](const httplib::Request&, httplib::Response& res) {
      if (hang) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [this] { return stopping_; });
      }
      res.status = status;
      res.set_content(body, "application/json");
    });
    server_.Get(".*", [status, body](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "application/json");
    });
    // The system picks a free port, so several servers can live side by side.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~FakeBackendServer() {
    {
      // Changed under the lock, so a handler cannot test the flag, miss the notification and then
      // sleep on.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    // Comes before stop and join, because a handler still waiting would keep the server's thread
    // from ending.
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stopping_ = false;
};
