#pragma once
#include <filesystem>
#include <stdexcept>

namespace engine {

// Another process holds the lock on the folder.
struct FolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An exclusive lock (flock) on a folder, held until destroyed or the process ends, so that two
// copies of the game never write one settings folder. Taking it never waits.
class FolderLock {
 public:
  // Throws FolderInUse when another holder has it, std::system_error when the folder cannot be
  // opened.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  int fd_ = -1;
};

}  // namespace engine
