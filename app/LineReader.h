#pragma once
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace app {

// Reads lines from a stream on a thread of its own, so the caller can poll without blocking.
class LineReader {
 public:
  explicit LineReader(std::istream& in);
  std::optional<std::string> Next();
  bool ended() const;  // the stream has ended and every line was taken

 private:
  // Shared with the reading thread, which may outlive the reader while blocked in a read.
  struct State {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool eof = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace app
