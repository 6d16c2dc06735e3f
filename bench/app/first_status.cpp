// Starts `farmday --headless --drive` N times and reports how long each took from the spawn to
// the first line of its answer to "status" (median and worst).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
  int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  std::string binary = std::string(FARMDAY_BINARY_DIR) + "/farmday";
  // A writable array, because mkdtemp replaces the X characters in place. All runs share this
  // folder.
  char settings[] = "/tmp/farmday-bench-XXXXXX";
  if (!mkdtemp(settings)) return 1;
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    int in[2], out[2];
    if (pipe(in) || pipe(out)) return 1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    // The child must not keep the write end of its own input, or it would never see that input
    // end.
    posix_spawn_file_actions_addclose(&fa, in[1]);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", 1, 0);
    std::vector<std::string> args = {binary, "--headless", "--drive", "--settings", settings};
    std::vector<char*> argv2;
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn.
    for (auto& a : args) argv2.push_back(a.data());
    argv2.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, argv2[0], &fa, nullptr, argv2.data(), environ) != 0) return 1;
    // The parent drops the child's ends; if it kept out[1], the read below would block forever
    // after a child that died without answering.
    close(in[0]);
    close(out[1]);
    const char line[] = "{\"cmd\":\"status\"}\n";
    // The size less one leaves out the terminating zero byte.
    if (write(in[1], line, sizeof line - 1) < 0) return 1;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') {
    }
    auto end = std::chrono::steady_clock::now();
    // Closing the input comes before waitpid, so that a child reading commands meets their end and
    // is not waited for while it waits for more.
    close(in[1]);
    close(out[0]);
    waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&fa);
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  // With 20 runs the median is index 10 of the sorted times, the upper of the two middle values.
  std::printf("first status answer: median %.1f ms, worst %.1f ms over %d runs\n",
              ms[ms.size() / 2], ms.back(), runs);
  std::string cleanup = std::string("rm -rf '") + settings + "'";
  return std::system(cleanup.c_str());
}
