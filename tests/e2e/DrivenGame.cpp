/*
 * Runs the game as a child process with pipes on its standard input and output, and talks to it in
 * lines of JSON. Ask writes one command and blocks until one line comes back, so commands and
 * answers strictly alternate; the other requests go through it by way of Ok. Finish closes the
 * pipes and collects the exit status.
 */
#include "DrivenGame.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace e2e {

DrivenGame::DrivenGame(std::vector<std::string> args) {
  bool hasSettings = false;
  for (auto& a : args)
    if (a == "--settings") hasSettings = true;
  if (!hasSettings) {
    // mkdtemp writes the final name into this array, so it cannot be a string literal.
    char pattern[] = "/tmp/farmday-e2e-XXXXXX";
    settingsDir_ = mkdtemp(pattern);
    ownSettings_ = true;
    args.insert(args.begin(), {"--settings", settingsDir_});
  }
  std::vector<std::string> full = {std::string(FARMDAY_BINARY_DIR) + "/farmday", "--headless",
                                   "--drive"};
  full.insert(full.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of `full`, which must stay unchanged until the child is
  // started.
  for (auto& a : full) argv.push_back(a.data());
  argv.push_back(nullptr);

  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  // If the child kept the writing end of its own input, it would never see that input end, and
  // Finish would wait forever.
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  if (!std::getenv("FARMDAY_E2E_LOG"))
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // With this end still open here, Ask would not see the end of the output when the game dies.
  close(out[1]);
  if (rc != 0) throw std::runtime_error("cannot start " + full[0]);
  toGame_ = in[1];
  fromGame_ = fdopen(out[0], "r");
}

DrivenGame::~DrivenGame() {
  // The game must have quit before its settings folder is removed.
  Finish();
  if (ownSettings_) std::filesystem::remove_all(settingsDir_);
}

Json DrivenGame::Ask(const Json& command) {
  std::string line = command.dump() + "\n";
  if (write(toGame_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    return Json{{"ok", false}, {"error", "the game is gone"}};
  std::string answer;
  int c;
  while ((c = fgetc(fromGame_)) != EOF && c != '\n') answer.push_back(static_cast<char>(c));
  if (answer.empty()) return Json{{"ok", false}, {"error", "no answer from the game"}};
  return Json::parse(answer);
}

// A bad answer fails the test but does not stop it; the answer is returned either way.
Json DrivenGame::Ok(const Json& command) {
  Json answer = Ask(command);
  EXPECT_EQ(answer.value("ok", false), true) << command.dump() << " -> " << answer.dump();
  return answer;
}

bool DrivenGame::Visible(const std::string& name) {
  Json a = Object(name);
  return a.value("exists", false) && a.value("visible", false);
}

// Running out of time returns false without failing the test; only a refused command does that.
bool DrivenGame::Until(const Json& condition, double seconds) {
  Json command = condition;
  command["cmd"] = "until";
  command["seconds"] = seconds;
  return Ok(command).value("reached", false);
}

std::vector<std::string> DrivenGame::LogLines() {
  return Ok({{"cmd", "log"}})["lines"].get<std::vector<std::string>>();
}

int DrivenGame::Finish() {
  // A second call, such as the destructor's after an explicit one, does nothing and returns 0.
  if (pid_ < 0) return 0;
  close(toGame_);
  fclose(fromGame_);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  // Death by a signal is reported as the shell does: signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace e2e
