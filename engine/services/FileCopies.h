#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// Moves the entry at `path` (a file, or whatever else stands there) to `<path><suffix>.<n>` with
// the next free number, then removes the oldest numbered copies so that at most `keep` remain.
// A name that is taken (a folder of that name, say) is skipped, never overwritten. Returns the
// new path; throws std::system_error when the move fails.
std::filesystem::path MoveToNumberedCopy(const std::filesystem::path& path,
                                         const std::string& suffix, std::size_t keep);

}  // namespace engine
