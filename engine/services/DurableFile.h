#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces the file at `path` with `contents` so that a crash or a kill at any moment leaves
// either the old file or the new one: the text goes to `<path>.tmp` in the same folder, is
// flushed to disk, renamed over the old file, and the folder entry is flushed too.
// Throws std::system_error (with the path in the message) when any step fails.
void WriteFileDurably(const std::filesystem::path& path, std::string_view contents);

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

}  // namespace engine
