// Times whole processes from their start to the moment they report their first frame on screen
// (a line containing the marker on their standard output).
//   first_frame_timer [--runs N] [--marker TEXT] -- command [args...]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One run: milliseconds until the marker appeared, or nothing if the process ended without it.
std::optional<double> TimeOneRun(char* const* command, const std::string& marker) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execvp(command[0], command);
    std::perror("first_frame_timer: exec");
    _exit(127);
  }
  close(out[1]);
  std::optional<double> elapsed;
  std::string seen;
  char buffer[4096];
  ssize_t n;
  while (!elapsed && (n = read(out[0], buffer, sizeof buffer)) > 0) {
    seen.append(buffer, size_t(n));
    if (seen.find(marker) != std::string::npos)
      elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  close(out[0]);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  return elapsed;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  std::string marker = "first-frame";
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (!std::strcmp(argv[i], "--runs") && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--marker") && i + 1 < argc)
      marker = argv[++i];
  }
  if (i + 1 >= argc) {
    std::fprintf(stderr, "usage: %s [--runs N] [--marker TEXT] -- command [args...]\n", argv[0]);
    return 2;
  }
  char* const* command = argv + i + 1;

  std::vector<double> times;
  for (int r = 0; r < runs; ++r) {
    if (auto t = TimeOneRun(command, marker))
      times.push_back(*t);
    else
      std::fprintf(stderr, "run %d: no \"%s\" line\n", r + 1, marker.c_str());
  }
  if (times.empty()) return 1;
  std::sort(times.begin(), times.end());
  const double mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
  std::printf(
      "%s: %zu runs, start to first frame: min %.1f ms, median %.1f ms, mean %.1f ms, max %.1f "
      "ms\n",
      command[0], times.size(), times.front(), times[times.size() / 2], mean, times.back());
  return 0;
}
