/*
 * Remembers where the log stood at construction and reads back just what was written after that
 * point, while echo to stderr stays off until the destructor turns it on.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/services/Log.h"

// The log lines written since the capture was made.
class LogCapture {
 public:
  LogCapture() : start_(engine::Log::Lines().next) { engine::Log::SetEchoToStderr(false); }
  ~LogCapture() { engine::Log::SetEchoToStderr(true); }

  std::vector<std::string> lines() const { return engine::Log::Lines(start_).lines; }
  std::vector<engine::LogLine> entries() const { return engine::Log::Entries(start_).entries; }

 private:
  size_t start_;
};
