/*
 * Writes new contents under a temporary name and swaps them into place with a rename, so a reader
 * of the final name never sees half a file. The steps depend on their order: write, flush, close,
 * rename, then flush the folder. Each failing step throws, which skips the ones after it.
 */
#include "engine/services/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/services/FileDescriptor.h"

namespace engine {
namespace {

// Reads errno, so call it straight after the failing system call, before anything else can change
// it.
[[noreturn]] void Fail(const char* step, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), std::string(step) + " " + path.string());
}

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& path) {
  while (!contents.empty()) {
    // A write may accept only part: of 10 bytes it may take 4, and the loop goes round again with
    // the other 6.
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path);
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
}

void WriteAndRename(const std::filesystem::path& path, const std::filesystem::path& temp,
                    std::string_view contents) {
  // O_TRUNC clears what an earlier interrupted run left under this name; O_NONBLOCK keeps the open
  // from waiting if a FIFO stands there.
  FileDescriptor file(
      ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644));
  if (file.get() < 0) Fail("cannot create", temp);
  WriteAll(file.get(), contents, temp);
  if (::fsync(file.get()) != 0) Fail("cannot flush", temp);
  // release() gives up ownership first, so the destructor does not close the same descriptor
  // number twice.
  if (::close(file.release()) != 0) Fail("cannot close", temp);
  if (::rename(temp.c_str(), path.c_str()) != 0) Fail("cannot rename over", path);
}

// The rename is only durable once the folder's entry list is on disk as well.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) Fail("cannot open folder", folder);
  if (::fsync(dir.get()) != 0) Fail("cannot flush folder", folder);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  return std::filesystem::path(path.string() + ".tmp");
}

void WriteFileDurably(const std::filesystem::path& path, std::string_view contents) {
  const std::filesystem::path temp = TemporaryPathFor(path);
  try {
    WriteAndRename(path, temp, contents);
  } catch (...) {
    std::error_code ignored;  // the failure being reported matters more than the leftover
    std::filesystem::remove(temp, ignored);
    throw;
  }
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // Outside the try because the rename has already happened: a throw from here leaves the new
  // contents in place.
  SyncFolder(folder);
}

}  // namespace engine
