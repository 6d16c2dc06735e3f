/*
 * Gives a test a scratch directory that lives as long as one object: the constructor leaves it
 * empty, the destructor deletes it.
 */
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("farmday-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A killed run skips its destructor and process ids come round again, so leftovers under this
    // name go first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, since an exception
    // leaving a destructor ends the program.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};
