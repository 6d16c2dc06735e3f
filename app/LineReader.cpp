#include "app/LineReader.h"

#include <thread>

namespace app {

std::optional<InputLine> ReadBoundedLine(std::istream& in, std::size_t maxBytes) {
  InputLine line;
  bool readAny = false;
  std::streambuf* buffer = in.rdbuf();
  for (int c; (c = buffer->sbumpc()) != std::char_traits<char>::eof();) {
    readAny = true;
    if (c == '\n') return line;
    if (line.tooLong) continue;
    if (line.text.size() == maxBytes) {
      line.tooLong = true;
      line.text = std::string();  // frees what was held so far
      continue;
    }
    line.text.push_back(static_cast<char>(c));
  }
  in.setstate(std::ios::eofbit);
  if (!readAny) return std::nullopt;
  return line;  // the last line, without a newline
}

LineReader::LineReader(std::istream& in, std::size_t maxBytes) {
  // A blocked read cannot be interrupted portably, so the thread is detached; it owns a share of
  // the state and ends at the end of the stream or with the process.
  std::thread([state = state_, &in, maxBytes] {
    while (auto line = ReadBoundedLine(in, maxBytes)) {
      std::unique_lock lock(state->mutex);
      state->taken.wait(lock, [&] { return state->lines.size() < kQueuedLines; });
      state->lines.push_back(std::move(*line));
    }
    std::lock_guard lock(state->mutex);
    state->eof = true;
  }).detach();
}

std::optional<InputLine> LineReader::Next() {
  std::lock_guard lock(state_->mutex);
  if (state_->lines.empty()) return std::nullopt;
  InputLine line = std::move(state_->lines.front());
  state_->lines.pop_front();
  state_->taken.notify_one();
  return line;
}

bool LineReader::ended() const {
  std::lock_guard lock(state_->mutex);
  return state_->eof && state_->lines.empty();
}

}  // namespace app
