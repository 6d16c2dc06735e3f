#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// One run of the real game binary: its arguments, standard input from a text, what it wrote and
// how it ended. Gives up after `seconds`: a hang ends killed, with exit code 137.
struct GameRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// `wrapper`, when given, runs the game (for one that needs a display,
// tests/engine/render/with_display.sh).
inline GameRun RunGameProcess(const std::vector<std::string>& args, const std::string& input,
                              int seconds = 60, const std::string& wrapper = {}) {
  namespace fs = std::filesystem;
  static int counter = 0;
  const fs::path dir = fs::temp_directory_path() / ("farmday-run-" + std::to_string(::getpid()) +
                                                    "-" + std::to_string(counter++));
  fs::create_directories(dir);
  std::ofstream(dir / "in", std::ios::binary) << input;
  std::string cmd = "timeout -s KILL " + std::to_string(seconds) + " " +
                    (wrapper.empty() ? "" : ShellQuoted(wrapper) + " ") +
                    ShellQuoted(std::string(FARMDAY_BINARY_DIR) + "/farmday");
  for (const std::string& a : args) cmd += " " + ShellQuoted(a);
  cmd += " < " + ShellQuoted((dir / "in").string()) + " > " + ShellQuoted((dir / "out").string()) +
         " 2> " + ShellQuoted((dir / "err").string());
  const int status = std::system(cmd.c_str());
  GameRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const auto read = [](const fs::path& p) {
    std::stringstream s;
    s << std::ifstream(p, std::ios::binary).rdbuf();
    return s.str();
  };
  run.out = read(dir / "out");
  run.err = read(dir / "err");
  fs::remove_all(dir);
  return run;
}
