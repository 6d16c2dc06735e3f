#pragma once
// Kills copies of the real game at random moments while they save, two at a time on one
// settings folder, and checks after each round that the store opens whole and keeps every value
// a copy had acknowledged. Shared by the test (a short loop) and bench/app (the full one).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Log.h"
#include "engine/services/SettingsStore.h"
#include "game/online/SaveForm.h"

extern char** environ;

namespace killloop {

struct Result {
  int kills = 0;
  int refusedAsInUse = 0;     // second copies that found the folder locked and left
  int killsDuringAWrite = 0;  // a temporary file was left behind
  int acknowledged = 0;       // copies that answered before they were killed
  int maxDelayMs = 0;         // the bound of the random delays used
  std::string failure;        // empty when every round held
};

// One copy of the game: started with the value `n` as a pref and in its record, asked to run a
// few frames (the first one saves the record).
class Copy {
 public:
  Copy(const std::string& binary, const std::filesystem::path& folder, int n) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {binary,
                                     "--headless",
                                     "--drive",
                                     "--settings",
                                     folder.string(),
                                     "--pref",
                                     "ack=" + std::to_string(n),
                                     "--pref",
                                     "GameData={\"TotalScores\":" + std::to_string(n) + "}"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
    const std::string commands = "{\"cmd\":\"status\"}\n{\"cmd\":\"frames\",\"count\":20}\n";
    if (::write(input_, commands.data(), commands.size()) < 0) {
      // A copy that already left (the folder was in use) reads nothing.
    }
  }
  ~Copy() {
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
  }
  Copy(const Copy&) = delete;
  Copy& operator=(const Copy&) = delete;

  bool started() const { return pid_ > 0; }
  // Blocks until the first answer line (or the end of the output).
  void AwaitFirstAnswer() {
    for (char c; ::read(output_, &c, 1) == 1;) {
      answers_.push_back(c);
      if (c == '\n') return;
    }
  }
  void Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
  }
  // Waits for the end; then the answers written before it are all in the pipe.
  void Reap() {
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_) {
      killed_ = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    char buffer[4096];
    for (ssize_t got; (got = ::read(output_, buffer, sizeof buffer)) > 0;)
      answers_.append(buffer, static_cast<size_t>(got));
  }
  // 0, 1 or 2 answers: the first says the pref is on disk, the second that the record is.
  int answers() const {
    return static_cast<int>(std::count(answers_.begin(), answers_.end(), '\n'));
  }
  bool killed() const { return killed_; }
  int exitCode() const { return exitCode_; }

 private:
  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string answers_;
  bool killed_ = false;
  int exitCode_ = -1;
};

// Opens the store as the next start would and checks it against what was acknowledged.
inline std::string CheckStore(const std::filesystem::path& folder, int ackedPref, int ackedScore) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("prefs.json.bad"))
      return "the store was set aside as damaged: " + entry.path().string();
  const size_t logStart = engine::Log::Lines().next;
  engine::SettingsStore store(folder);
  if (!engine::Log::Lines(logStart).lines.empty())
    return "opening the store logged: " + engine::Log::Lines(logStart).lines.front();
  if (ackedPref >= 0) {
    const std::string ack = store.GetString("ack", "-1");
    if (std::stoi(ack) < ackedPref)
      return "acknowledged pref " + std::to_string(ackedPref) + " lost, the store has " + ack;
  }
  if (ackedScore >= 0) {
    const game::SavedCopy saved = game::ReadSavedCopy(store.GetString("GameData"));
    if (!saved.whole()) return "the stored record does not read whole: " + saved.Summary();
    if (saved.record->TotalScores < ackedScore)
      return "acknowledged record " + std::to_string(ackedScore) + " lost, the store has " +
             std::to_string(saved.record->TotalScores);
  }
  return {};
}

// How long a copy takes to answer its first command on this machine and build.
inline int StartMs(const std::string& binary, const std::filesystem::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  Copy copy(binary, folder, 0);
  copy.AwaitFirstAnswer();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  copy.Kill();
  copy.Reap();
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// The delays between starts and kills are random up to `maxDelayMs`, or (with 0) up to twice
// the time a copy takes to start, so that kills land before, during and after the saves on any
// build.
inline Result Run(const std::string& binary, const std::filesystem::path& folder, int kills,
                  unsigned seed, int maxDelayMs = 0) {
  Result result;
  if (maxDelayMs <= 0) maxDelayMs = std::max(5, 2 * StartMs(binary, folder));
  result.maxDelayMs = maxDelayMs;
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, maxDelayMs * 1000);
  const auto pause = [&] { std::this_thread::sleep_for(std::chrono::microseconds(delay(random))); };
  int ackedPref = -1, ackedScore = -1;
  for (int round = 0; result.kills < kills; ++round) {
    const int n = 2 * round + 1;
    Copy first(binary, folder, n);
    pause();
    Copy second(binary, folder, n + 1);  // while the first may still be starting or saving
    pause();
    first.Kill();
    pause();
    second.Kill();
    first.Reap();
    second.Reap();
    if (!first.started() || !second.started()) {
      result.failure = "cannot start " + binary;
      return result;
    }
    for (const Copy* copy : {&first, &second}) {
      if (copy->killed()) ++result.kills;
      if (copy->exitCode() == 75) ++result.refusedAsInUse;
      if (!copy->killed() && copy->exitCode() != 75) {
        result.failure = "round " + std::to_string(round) + ": a copy ended with exit code " +
                         std::to_string(copy->exitCode());
        return result;
      }
      if (copy->answers() > 0) ++result.acknowledged;
    }
    if (first.answers() >= 1) ackedPref = std::max(ackedPref, n);
    if (first.answers() >= 2) ackedScore = std::max(ackedScore, n);
    if (second.answers() >= 1) ackedPref = std::max(ackedPref, n + 1);
    if (second.answers() >= 2) ackedScore = std::max(ackedScore, n + 1);
    if (std::filesystem::exists(folder / "prefs.json.tmp")) ++result.killsDuringAWrite;
    if (std::string failure = CheckStore(folder, ackedPref, ackedScore); !failure.empty()) {
      result.failure = "round " + std::to_string(round) + ": " + failure;
      return result;
    }
  }
  return result;
}

}  // namespace killloop
