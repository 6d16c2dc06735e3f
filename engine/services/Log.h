#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// A page of captured lines. Indices are absolute (they keep counting when the oldest lines are
// dropped), so a reader that asks again from `next` sees every later line exactly once.
struct LogLines {
  std::vector<std::string> lines;
  size_t next = 0;
};
struct LogEntries {
  std::vector<LogLine> entries;
  size_t next = 0;
};

// The game's diagnostic log: every line goes to standard error (with a level prefix), to the log
// file when one is open, and to a capture buffer that keeps the exact texts for tests and the
// driver. Safe from any thread.
class Log {
 public:
  static constexpr size_t kCaptureLimit = 100000;  // oldest lines are dropped beyond this

  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Starts a fresh log file. With `keepPrevious`, a log already there is first moved to
  // `<path>.<n>` (the highest number is the newest) and only that many old logs are kept;
  // otherwise it is truncated. Only a regular file is opened (never a FIFO or a device). On
  // failure the previous file stays open, and an error line says why.
  static bool OpenFile(const std::filesystem::path& path, size_t keepPrevious = 0);
  static void CloseFile();
  static void SetEchoToStderr(bool echo);

  static LogLines Lines(size_t since = 0);
  static LogEntries Entries(size_t since = 0);
  // Empties the capture buffer and restarts its indices at 0 (for tests).
  static void Clear();
};

std::string_view LevelName(LogLevel level);

}  // namespace engine
