#include "app/LineReader.h"

#include <thread>

namespace app {

LineReader::LineReader(std::istream& in) {
  // A blocked read cannot be interrupted portably, so the thread is detached; it owns a share of
  // the state and ends at the end of the stream or with the process.
  std::thread([state = state_, &in] {
    std::string line;
    while (std::getline(in, line)) {
      std::lock_guard lock(state->mutex);
      state->lines.push_back(std::move(line));
    }
    std::lock_guard lock(state->mutex);
    state->eof = true;
  }).detach();
}

std::optional<std::string> LineReader::Next() {
  std::lock_guard lock(state_->mutex);
  if (state_->lines.empty()) return std::nullopt;
  std::string line = std::move(state_->lines.front());
  state_->lines.pop_front();
  return line;
}

bool LineReader::ended() const {
  std::lock_guard lock(state_->mutex);
  return state_->eof && state_->lines.empty();
}

}  // namespace app
