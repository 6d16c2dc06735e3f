/*
 * Fans each log line out to standard error, an optional file and a bounded capture buffer. The
 * static Log calls forward to one process-wide sink, whose mutex guards the echo flag, the file
 * and the buffer together. Readers page through the buffer by absolute index, passing back the
 * `next` they were given.
 */
#include "engine/services/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>

#include "engine/services/FileCopies.h"

namespace engine {
namespace {

class LogSink {
 public:
  void Write(LogLevel level, std::string_view text) {
    std::string formatted = "[" + std::string(LevelName(level)) + "] ";
    formatted.append(text);
    formatted.push_back('\n');

    // The text is formatted before locking to keep the lock short. One lock spans all three
    // outputs, so lines from different threads appear in the same order in each.
    std::lock_guard lock(mutex_);
    if (echo_) std::fwrite(formatted.data(), 1, formatted.size(), stderr);
    if (file_) {
      std::fwrite(formatted.data(), 1, formatted.size(), file_);
      std::fflush(file_);  // a crash must not eat the last lines
    }
    captured_.push_back({level, std::string(text)});
    if (captured_.size() > Log::kCaptureLimit) {
      captured_.pop_front();
      ++first_;
    }
  }

  std::string OpenFile(const std::filesystem::path& path) {
    // Non-blocking and checked, so that a FIFO or a device in its place cannot hold the start.
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    // Truncation waits until the descriptor is known to be a regular file, which is why the open
    // above does not ask for O_TRUNC.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) != 0) {
      ::close(fd);
      return "not a regular file";
    }
    std::FILE* opened = ::fdopen(fd, "w");
    if (!opened) {
      ::close(fd);
      return std::strerror(errno);
    }
    std::lock_guard lock(mutex_);
    // Closing under the lock keeps a writer on another thread from using a stream that is already
    // closed.
    if (file_) std::fclose(file_);
    file_ = opened;
    return {};
  }

  void CloseFile() {
    std::lock_guard lock(mutex_);
    if (file_) std::fclose(file_);
    file_ = nullptr;
  }

  void SetEcho(bool echo) {
    std::lock_guard lock(mutex_);
    echo_ = echo;
  }

  LogEntries Entries(size_t since) {
    std::lock_guard lock(mutex_);
    LogEntries page;
    const size_t end = first_ + captured_.size();
    for (size_t i = std::max(since, first_); i < end; ++i)
      page.entries.push_back(captured_[i - first_]);
    page.next = end;
    return page;
  }

  void Clear() {
    std::lock_guard lock(mutex_);
    captured_.clear();
    // Indices handed out earlier lose their meaning here, so a reader must start again from 0.
    first_ = 0;
  }

 private:
  std::mutex mutex_;
  bool echo_ = true;
  std::FILE* file_ = nullptr;
  std::deque<LogLine> captured_;
  size_t first_ = 0;  // absolute index of captured_.front()
};

// Never destroyed: objects torn down during static destruction may still log.
LogSink& Sink() {
  static LogSink* sink = new LogSink;
  return *sink;
}

}  // namespace

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value that is none of the enumerators, such as one cast from an integer.
  return "unknown";
}

void Log::Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogLevel::Error, text);
}
void Log::Write(LogLevel level, std::string_view text) {
  Sink().Write(level, text);
}

bool Log::OpenFile(const std::filesystem::path& path, size_t keepPrevious) {
  std::error_code ignored;
  if (keepPrevious > 0 && std::filesystem::is_regular_file(path, ignored)) {
    try {
      MoveToNumberedCopy(path, "", keepPrevious);
    } catch (const std::system_error& e) {
      // Failing to keep the old log does not stop the new one: the open below still goes ahead and
      // empties the file.
      Warning(std::string("Log: the previous log is overwritten: ") + e.what());
    }
  }
  const std::string failure = Sink().OpenFile(path);
  if (failure.empty()) return true;
  Error("Log: cannot open log file " + path.string() + ": " + failure);
  return false;
}
void Log::CloseFile() {
  Sink().CloseFile();
}
void Log::SetEchoToStderr(bool echo) {
  Sink().SetEcho(echo);
}

LogLines Log::Lines(size_t since) {
  LogEntries entries = Sink().Entries(since);
  LogLines page;
  page.lines.reserve(entries.entries.size());
  // The entries are already copies made under the sink's lock, so moving their texts out leaves
  // the capture buffer intact.
  for (auto& e : entries.entries) page.lines.push_back(std::move(e.text));
  page.next = entries.next;
  return page;
}
LogEntries Log::Entries(size_t since) {
  return Sink().Entries(since);
}
void Log::Clear() {
  Sink().Clear();
}

}  // namespace engine
