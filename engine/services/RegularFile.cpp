/*
 * Reads a whole file into memory under a size limit, reporting system call failures as text. Type
 * and size are checked on the open descriptor, not the path, so replacing the file meanwhile
 * cannot swap in something unchecked.
 */
#include "engine/services/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/services/FileDescriptor.h"

namespace engine {

RegularFileText ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  // Non-blocking, so that a FIFO without a writer cannot hold the open.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return {std::nullopt, std::strerror(errno)};
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return {std::nullopt, std::strerror(errno)};
  if (!S_ISREG(info.st_mode)) return {std::nullopt, "not a regular file"};
  // An early refusal that saves reading a file already too large; one of exactly `maxBytes`
  // passes.
  if (static_cast<unsigned long long>(info.st_size) > maxBytes)
    return {std::nullopt, "larger than the limit of " + std::to_string(maxBytes) + " bytes"};
  std::string text;
  char buffer[65536];
  while (true) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    // A signal arrived before any byte was read, so trying again loses nothing.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {std::nullopt, std::strerror(errno)};
    if (got == 0) break;
    // The text can briefly pass the limit by up to one buffer, 65536 bytes, before it is refused.
    text.append(buffer, static_cast<std::size_t>(got));
    // The file may grow while it is read.
    if (text.size() > maxBytes)
      return {std::nullopt, "larger than the limit of " + std::to_string(maxBytes) + " bytes"};
  }
  return {std::move(text), {}};
}

}  // namespace engine
