#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace app {

// One line of input read with a bound: a longer line is read to its end without being kept.
struct InputLine {
  std::string text;  // without the newline; empty when too long
  bool tooLong = false;
};
// Nothing when the stream has ended with no more text.
std::optional<InputLine> ReadBoundedLine(std::istream& in, std::size_t maxBytes);

// Reads lines from a stream on a thread of its own, so the caller can poll without blocking.
// At most kQueuedLines wait to be taken; the reading thread waits for room beyond that, so a
// flood of input cannot pile up in memory.
class LineReader {
 public:
  static constexpr std::size_t kQueuedLines = 64;

  LineReader(std::istream& in, std::size_t maxBytes);
  std::optional<InputLine> Next();
  bool ended() const;  // the stream has ended and every line was taken

 private:
  // Shared with the reading thread, which may outlive the reader while blocked in a read.
  struct State {
    std::mutex mutex;
    std::condition_variable taken;
    std::deque<InputLine> lines;
    bool eof = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace app
