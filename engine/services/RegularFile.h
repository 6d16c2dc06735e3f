#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The contents of a regular file of at most `maxBytes`. Anything else (a folder, a FIFO, a
// device, a larger file, an unreadable one) gives nothing and the reason; opening never blocks.
struct RegularFileText {
  std::optional<std::string> text;
  std::string error;
};
RegularFileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
