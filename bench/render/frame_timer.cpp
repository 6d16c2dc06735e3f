// Times the frames of a running game in a window: drives it (--drive) through a fixed path of
// looks around the farm and times each one-frame step from command to answer.
//   frame_timer [--frames N] [--level N] -- game [args...]
// The game is started as given with "--drive --start-scene GamePlay --level N" added.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Game {
  pid_t pid = -1;
  FILE* in = nullptr;   // the game's standard input
  FILE* out = nullptr;  // its standard output

  // Sends one command and waits for its answer line; false when the game has gone.
  bool Ask(const std::string& command, std::string* answer = nullptr) {
    std::fputs((command + "\n").c_str(), in);
    std::fflush(in);
    std::string line;
    int c;
    while ((c = std::fgetc(out)) != EOF && c != '\n') line.push_back(char(c));
    if (answer) *answer = line;
    return c != EOF;
  }
};

Game Start(std::vector<char*> command) {
  int toGame[2], fromGame[2];
  if (pipe(toGame) != 0 || pipe(fromGame) != 0) std::exit(1);
  command.push_back(nullptr);
  Game game;
  game.pid = fork();
  if (game.pid == 0) {
    dup2(toGame[0], STDIN_FILENO);
    dup2(fromGame[1], STDOUT_FILENO);
    close(toGame[1]);
    close(fromGame[0]);
    execvp(command[0], command.data());
    std::perror("frame_timer: exec");
    _exit(127);
  }
  close(toGame[0]);
  close(fromGame[1]);
  game.in = fdopen(toGame[1], "w");
  game.out = fdopen(fromGame[0], "r");
  return game;
}

// CPU seconds the process has used so far, all its threads (the renderer's too).
double CpuSeconds(pid_t pid) {
  FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
  if (!stat) return 0.0;
  char buffer[1024] = {};
  const size_t length = std::fread(buffer, 1, sizeof buffer - 1, stat);
  std::fclose(stat);
  // Fields 14 and 15 (user and system time) follow the command name, which may hold spaces.
  const char* end = std::strrchr(buffer, ')');
  if (!end || size_t(end - buffer) >= length) return 0.0;
  unsigned long long user = 0, system = 0;
  if (std::sscanf(end + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user,
                  &system) != 2)
    return 0.0;
  return double(user + system) / double(sysconf(_SC_CLK_TCK));
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(p * double(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 600;
  std::string level = "8";  // the crop level: the most objects in view
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--"); ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
      frames = static_cast<int>(std::clamp(std::strtol(argv[++i], nullptr, 10), 10L, 1000000L));
    else if (!std::strcmp(argv[i], "--level") && i + 1 < argc)
      level = argv[++i];
  }
  if (i + 1 >= argc) {
    std::fprintf(stderr, "usage: frame_timer [--frames N] [--level N] -- game [args...]\n");
    return 2;
  }
  std::vector<char*> command(argv + i + 1, argv + argc);
  std::string startScene = "--start-scene", gamePlay = "GamePlay", levelFlag = "--level",
              drive = "--drive";
  for (std::string* s : {&drive, &startScene, &gamePlay, &levelFlag, &level})
    command.push_back(s->data());
  Game game = Start(command);

  std::string answer;
  game.Ask(R"({"cmd":"until","object":"ObjectivePanel/OkButton","active":true,"seconds":15})");
  game.Ask(R"({"cmd":"click","name":"ObjectivePanel/OkButton"})");
  game.Ask(R"({"cmd":"advance","seconds":1})");
  // The fixed path: the player turns from one landmark to the next, a few frames on each.
  const std::array<const char*, 7> path = {"Barn", "Pond",        "Windmill", "Pasture",
                                           "Well", "ChickenCoop", "Trees"};
  std::vector<double> times;
  const double cpuBefore = CpuSeconds(game.pid);
  for (int f = 0; f < frames; ++f) {
    if (f % 20 == 0)
      game.Ask(std::string(R"({"cmd":"look","at":")") + path[size_t(f / 20) % path.size()] + "\"}");
    const auto start = Clock::now();
    if (!game.Ask(R"({"cmd":"frames","count":1})", &answer)) {
      std::fprintf(stderr, "frame_timer: the game ended early\n");
      return 1;
    }
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  const double cpuPerFrame = (CpuSeconds(game.pid) - cpuBefore) * 1000.0 / frames;
  game.Ask(R"({"cmd":"quit"})");
  fclose(game.in);
  int status = 0;
  waitpid(game.pid, &status, 0);
  std::printf(
      "level %s, %d frames: median %.2f ms, 90th percentile %.2f ms, worst %.2f ms; "
      "the game's CPU time %.2f ms a frame\n",
      level.c_str(), frames, Percentile(times, 0.5), Percentile(times, 0.9), Percentile(times, 1.0),
      cpuPerFrame);
  return 0;
}
