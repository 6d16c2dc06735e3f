// farmday-server: the backend of FarmDay (accounts, saves, statistics, leaderboards, the ad
// configuration, push messages). See docs/server-api.md.
#include <httplib.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <exception>
#include <memory>
#include <thread>

#include "server/HttpApi.h"
#include "server/ListenBacklog.h"
#include "server/OpenStore.h"
#include "server/OperatorToken.h"
#include "server/Service.h"

namespace {

struct Options {
  std::filesystem::path data = ".";
  std::string host = "127.0.0.1";
  int port = 0;
  std::string store;
  int threads = 8;
  std::string titleId = "FARMDAY";
  double sessionHours = 24;
};

sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

// Runs the server until a stop signal or a listen failure and returns the process exit code. The
// store is declared before the service and the HTTP server, so it is destroyed after both.
int Serve(const Options& options) {
  auto store = server::OpenStore(options.store, options.data);
  server::ServiceConfig config;
  config.titleId = options.titleId;
  // The cast drops fractions: the smallest allowed 0.0003 hours is 1.08 seconds and becomes 1, so
  // a session never gets a length of zero.
  config.sessionSeconds = static_cast<int64_t>(options.sessionHours * 3600);
  config.operatorToken = server::LoadOperatorToken(options.data);
  server::Service service(*store, config);

  httplib::Server http;
  const int threads = options.threads;
  // httplib owns and deletes the pool this returns, hence the bare `new`.
  http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  // A connection holds a worker thread for as long as it stays open, so none stays open
  // after its request, and none may dawdle.
  http.set_keep_alive_max_count(1);
  http.set_read_timeout(5);
  http.set_write_timeout(5);
  server::MountApi(http, service, options.data, server::StoreKind(options.store));

  // Both ways of binding end in one value: the real port, or a number not above zero on failure.
  // With port 0 the system's choice is known only from here on.
  const int port = options.port == 0
                       ? http.bind_to_any_port(options.host)
                       : (http.bind_to_port(options.host, options.port) ? options.port : -1);
  if (port <= 0) {
    std::fprintf(stderr, "farmday-server: cannot listen on %s:%d\n", options.host.c_str(),
                 options.port);
    return 1;
  }
  if (!server::WidenListenBacklog(port))
    std::fprintf(stderr, "farmday-server: the listen backlog stays at the library's default\n");
  std::printf("farmday-server listening on http://%s:%d\n", options.host.c_str(), port);
  // Output to a pipe is buffered, so without the flush a process waiting to read the chosen port
  // would see nothing.
  std::fflush(stdout);

  // SIGINT and SIGTERM stop the server cleanly: requests under way are answered first.
  std::atomic<bool> listening{true};
  std::thread stopper([&] {
    sigset_t stopSignals = StopSignals();
    const timespec tick{0, 200 * 1000 * 1000};
    while (listening) {
      // Waits in steps of 200 ms rather than for good, so the thread also notices when listening
      // ended without a signal.
      if (sigtimedwait(&stopSignals, nullptr, &tick) > 0) {
        http.stop();
        return;
      }
    }
  });
  const bool clean = http.listen_after_bind();
  // Must come before the join: if listening failed by itself, the stopper would otherwise loop
  // forever and the join never return.
  listening = false;
  stopper.join();
  return clean ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Blocked in every thread; the stopper thread takes them.
  sigset_t stopSignals = StopSignals();
  // Threads inherit the mask of the thread that starts them, so this has to run before any other
  // thread exists. An unblocked thread could take SIGTERM by its default action and end the
  // process at once.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // A write to a connection the client has closed then fails with an error instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);

  Options options;
  CLI::App cli("farmday-server: the FarmDay backend");
  cli.add_option("--data", options.data,
                 "data folder: the SQLite store, operator-token, ads-config.json, campaign.png");
  cli.add_option("--host", options.host, "address to listen on")->capture_default_str();
  cli.add_option("--port", options.port, "port to listen on; 0 picks a free one")
      ->check(CLI::Range(0, 65535));
  cli.add_option("--store", options.store,
                 "postgresql://... to use that database instead of the SQLite store");
  cli.add_option("--threads", options.threads, "request threads")
      ->check(CLI::Range(1, 256))
      ->capture_default_str();
  cli.add_option("--title-id", options.titleId, "the title identifier logins must name")
      ->capture_default_str();
  cli.add_option("--session-hours", options.sessionHours, "how long a session lasts")
      ->check(CLI::Range(0.0003, 24.0 * 365))
      ->capture_default_str();
  // Returns from main here for --help or a bad option, before the store is opened.
  CLI11_PARSE(cli, argc, argv);

  try {
    return Serve(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "farmday-server: %s\n", e.what());
    return 1;
  }
}
