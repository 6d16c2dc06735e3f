#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "engine/services/SettingsStore.h"

using engine::SettingsStore;

namespace {

constexpr size_t kBigValue = 1 << 20;  // large enough that a write takes a while

// "<n>:<a megabyte of one letter>:<n>": a value that can be checked whole from its counter.
std::string ValueFor(uint64_t n) {
  std::string value = std::to_string(n) + ":";
  value.append(kBigValue, static_cast<char>('a' + n % 26));
  value += ":" + std::to_string(n);
  return value;
}

std::optional<uint64_t> CounterOf(const std::string& value) {
  const auto colon = value.find(':');
  if (colon == 0 || colon == std::string::npos) return std::nullopt;
  const uint64_t n = std::stoull(value.substr(0, colon));
  if (value != ValueFor(n)) return std::nullopt;
  return n;
}

// Rewrites the counter forever, sending a byte down `done` after each finished write.
[[noreturn]] void RewriteUntilKilled(const std::filesystem::path& folder, uint64_t from, int done) {
  try {
    SettingsStore store(folder);
    for (uint64_t n = from;; ++n) {
      store.SetString("counter", ValueFor(n));
      if (::write(done, "w", 1) != 1) ::_exit(4);
    }
  } catch (...) {
    ::_exit(3);
  }
}

// False when the writer stopped before finishing that many writes.
bool AwaitWrites(int done, int count) {
  char byte;
  for (int i = 0; i < count; ++i)
    if (::read(done, &byte, 1) != 1) return false;
  return true;
}

// The writes reported after the ones already awaited, up to the writer's end.
uint64_t CountRemainingWrites(int done) {
  uint64_t count = 0;
  char bytes[256];
  for (ssize_t got; (got = ::read(done, bytes, sizeof bytes)) > 0;) count += got;
  return count;
}

// Gives up after a while: a writer that never gets there fails the round by its exit status.
void AwaitFile(const std::filesystem::path& path) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!std::filesystem::exists(path) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
}

}  // namespace

TEST(SettingsStoreKill, AKillAtAnyMomentLeavesTheOldOrTheNewValue) {
  TempFolder folder;
  {
    SettingsStore store(folder.path());
    store.SetString("anchor", "kept");
    store.SetString("counter", ValueFor(0));
  }
  std::mt19937 random(20240611);
  // The kill comes after a few finished writes: in even rounds at a random moment of the writes
  // that follow, in odd rounds soon after the next write has created its temporary file.
  std::uniform_int_distribution<int> writesFirst(0, 2);
  std::uniform_int_distribution<int> anyMoment(0, 20000);
  std::uniform_int_distribution<int> duringAWrite(0, 1000);
  const auto temporary = folder / "prefs.json.tmp";
  uint64_t last = 0;
  int killsDuringAWrite = 0;

  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      RewriteUntilKilled(folder.path(), last + 1, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);

    const int awaited = writesFirst(random);
    const bool wrote = AwaitWrites(pipeEnds[0], awaited);
    if (round % 2) AwaitFile(temporary);
    const int delay = round % 2 ? duringAWrite(random) : anyMoment(random);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const uint64_t finished = awaited + CountRemainingWrites(pipeEnds[0]);
    ::close(pipeEnds[0]);
    ASSERT_TRUE(wrote && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed";
    if (std::filesystem::exists(temporary)) ++killsDuringAWrite;

    SettingsStore reopened(folder.path());
    ASSERT_FALSE(std::filesystem::exists(folder / "prefs.json.bad.1")) << "set aside as damaged";
    const auto entries = reopened.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at("anchor"), "kept");
    const auto counter = CounterOf(entries.at("counter"));
    ASSERT_TRUE(counter.has_value()) << "a damaged value";
    // Every reported write is kept; at most one more finished without being reported.
    ASSERT_GE(*counter, last + finished) << "a finished write was lost";
    ASSERT_LE(*counter, last + finished + 1);
    last = *counter;
  }
  RecordProperty("killsDuringAWrite", killsDuringAWrite);
  RecordProperty("lastCounter", static_cast<int>(last));
  EXPECT_GT(last, 0u) << "no write ever finished";
  EXPECT_GT(killsDuringAWrite, 0) << "no kill landed in the middle of a write";
}
