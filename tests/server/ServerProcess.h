/*
 * Launches the server binary as a child process and learns its port from the first line it prints.
 * The constructor prepares the data folder and calls Start(), which forks, gives the child a pipe
 * as its stdout and blocks in FirstLine() until the listening line arrives. Stop() signals and
 * reaps that child. Restart() runs Stop() and then Start(), so the port can change and callers
 * must ask port() or url() again.
 */
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A real farmday-server process for the tests: started on a free loopback port with its data in
// a fresh temporary folder (or the folder given), stopped when the object goes.
struct ServerOptions {
  std::string store;                 // empty: the SQLite store in the data folder
  std::filesystem::path dataFolder;  // empty: a fresh temporary folder, removed at the end
  std::vector<std::string> extraArguments;
  std::string operatorToken = "operator-secret-for-tests";
};

class ServerProcess {
 public:
  using Options = ServerOptions;

  explicit ServerProcess(Options options = {}) : options_(std::move(options)) {
    if (options_.dataFolder.empty()) {
      // The process id keeps parallel test runs apart and the counter keeps servers of one run
      // apart: process 4242 gets farmday-server-test-4242-0, then farmday-server-test-4242-1.
      static std::atomic<int> counter{0};
      options_.dataFolder =
          std::filesystem::temp_directory_path() /
          ("farmday-server-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
      std::filesystem::remove_all(options_.dataFolder);
      ownsFolder_ = true;
    }
    std::filesystem::create_directories(options_.dataFolder);
    Start();
  }
  ~ServerProcess() {
    Stop(SIGTERM);
    if (ownsFolder_) {
      std::error_code ignored;
      std::filesystem::remove_all(options_.dataFolder, ignored);
    }
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  static std::string Binary() { return std::string(FARMDAY_BINARY_DIR) + "/farmday-server"; }

  int port() const { return port_; }
  pid_t pid() const { return pid_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

  // Sends `signal` and waits for the process to end (SIGKILL after 10 s). Returns its status.
  int Stop(int signal) {
    // pid_ is -1 when no child runs, and kill(-1) would signal every process this user may signal,
    // so a repeated Stop() has to end here.
    if (pid_ <= 0) return 0;
    ::kill(pid_, signal);
    int status = 0;
    for (int waited = 0; waited < 1000; ++waited) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) break;
      if (waited == 999) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    if (readEnd_ >= 0) ::close(readEnd_);
    readEnd_ = -1;
    return status;
  }
  // A new process on the same data folder and store.
  void Restart() {
    Stop(SIGTERM);
    Start();
  }

 private:
  void Start() {
    // Port 0 lets the system pick a free port; the number picked is read back from the line the
    // server prints.
    std::vector<std::string> args = {Binary(), "--data", options_.dataFolder.string(), "--port",
                                     "0"};
    if (!options_.store.empty()) args.insert(args.end(), {"--store", options_.store});
    args.insert(args.end(), options_.extraArguments.begin(), options_.extraArguments.end());
    int fds[2];
    // With O_CLOEXEC the server keeps only its stdout copy of the pipe, so its exit closes the
    // last write end and FirstLine() sees the end of file at once.
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::setenv("FARMDAY_OPERATOR_TOKEN", options_.operatorToken.c_str(), 1);
      std::vector<char*> argv;
      for (auto& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(fds[1]);
    readEnd_ = fds[0];
    const std::string line = FirstLine();
    const std::string prefix = "farmday-server listening on http://127.0.0.1:";
    // A failed execv, for instance, exits with 127 and leaves an empty line. The child is reaped
    // before the throw, as no destructor runs when the constructor throws.
    if (line.rfind(prefix, 0) != 0) {
      Stop(SIGKILL);
      throw std::runtime_error("farmday-server did not start: \"" + line + "\"");
    }
    port_ = std::stoi(line.substr(prefix.size()));
  }

  std::string FirstLine() {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready{readEnd_, POLLIN, 0};
      // The 100 ms limit brings a silent server back to the deadline check.
      if (::poll(&ready, 1, 100) <= 0) continue;
      char c;
      if (::read(readEnd_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line.push_back(c);
    }
    return line;
  }

  Options options_;
  bool ownsFolder_ = false;
  pid_t pid_ = -1;
  int readEnd_ = -1;
  int port_ = 0;
};
