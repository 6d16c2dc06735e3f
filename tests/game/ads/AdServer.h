#pragma once
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A loopback server for the ad tests, on a port of the system's choosing:
//   GET /config   the document given to SetDocument (200)
//   GET /picture  the bytes given to SetPicture (200), after the delay given to SetPictureDelay
//   GET /missing  404
//   GET /late     answers "{}" after 60 seconds (sooner when the server goes away)
//   GET /silent   never answers until the server goes away
//   GET /huge     100 MB of spaces, streamed, so the server itself holds little of it
class AdServer {
 public:
  static constexpr size_t kHugeBytes = 100u * 1024u * 1024u;

  AdServer() {
    server_.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      res.set_content(document_, "application/json");
    });
    server_.Get("/picture", [this](const httplib::Request&, httplib::Response& res) {
      WaitUntilClosing(pictureDelay_.load());
      std::lock_guard lock(mutex_);
      res.set_content(picture_, "image/png");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("{}", "application/json");
    });
    server_.Get("/late", [this](const httplib::Request&, httplib::Response& res) {
      WaitUntilClosing(std::chrono::seconds(60));
      res.set_content("{}", "application/json");
    });
    server_.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
      WaitUntilClosing(std::chrono::hours(1));
      res.set_content("{}", "application/json");
    });
    server_.Get("/huge", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(kHugeBytes, "application/json",
                               [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                 if (closing()) return false;
                                 static const std::string kChunk(64 * 1024, ' ');
                                 const size_t n = std::min(length, kChunk.size());
                                 (void)offset;
                                 return sink.write(kChunk.data(), n);
                               });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~AdServer() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    changed_.notify_all();
    server_.stop();
    thread_.join();
  }
  AdServer(const AdServer&) = delete;
  AdServer& operator=(const AdServer&) = delete;

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  void SetDocument(std::string text) {
    std::lock_guard lock(mutex_);
    document_ = std::move(text);
  }
  void SetPicture(std::string bytes) {
    std::lock_guard lock(mutex_);
    picture_ = std::move(bytes);
  }

  void SetPictureDelay(std::chrono::milliseconds delay) { pictureDelay_ = delay; }

  // An address on loopback where nothing listens, so the connection is refused.
  static std::string RefusedUrl() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    const int port = ntohs(address.sin_port);
    ::close(probe);
    return "http://127.0.0.1:" + std::to_string(port) + "/config";
  }

 private:
  bool closing() {
    std::lock_guard lock(mutex_);
    return closing_;
  }
  template <class Duration>
  void WaitUntilClosing(Duration longest) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, longest, [this] { return closing_; });
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string document_ = "{}";
  std::string picture_;
  std::atomic<std::chrono::milliseconds> pictureDelay_{std::chrono::milliseconds(0)};
  bool closing_ = false;
};
