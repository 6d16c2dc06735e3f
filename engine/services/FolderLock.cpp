/*
 * Holds a folder's lock through an open descriptor: the constructor opens and locks, moves hand
 * the descriptor on, and the destructor closes it. An fd_ of -1 means nothing is held.
 */
#include "engine/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0)
    throw std::system_error(errno, std::generic_category(),
                            "cannot open folder " + folder.string());
  int locked;
  do {
    locked = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return;
  // Saved because close() may overwrite errno. The close is done by hand since the destructor does
  // not run when a constructor throws.
  const int failure = errno;
  ::close(fd_);
  fd_ = -1;
  if (failure == EWOULDBLOCK)
    throw FolderInUse("the folder " + folder.string() + " is in use by another copy of the game");
  throw std::system_error(failure, std::generic_category(),
                          "cannot lock folder " + folder.string());
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::move(other.folder_)), fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // The lock held so far is released before the other one is taken over.
    if (fd_ >= 0) ::close(fd_);
    folder_ = std::move(other.folder_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

}  // namespace engine
