#include "engine/services/FileCopies.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// The numbers n of the entries named `<prefix>n` in the folder, oldest first.
std::vector<unsigned long> NumberedCopies(const std::filesystem::path& folder,
                                          const std::string& prefix) {
  std::vector<unsigned long> numbers;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || name.size() == prefix.size() ||
        name.size() > prefix.size() + 9)
      continue;
    const std::string digits = name.substr(prefix.size());
    if (digits.front() == '0' || !std::all_of(digits.begin(), digits.end(), ::isdigit)) continue;
    numbers.push_back(std::stoul(digits));
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

}  // namespace

std::filesystem::path MoveToNumberedCopy(const std::filesystem::path& path,
                                         const std::string& suffix, std::size_t keep) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const std::string prefix = path.filename().string() + suffix + ".";
  std::vector<unsigned long> numbers = NumberedCopies(folder, prefix);
  unsigned long next = numbers.empty() ? 1 : numbers.back() + 1;
  std::error_code ignored;
  // Numbers are only skipped for names that are taken; a name that cannot be looked at (too
  // long, say) ends the search and the move below reports it.
  for (int tries = 0; tries < 1000; ++tries, ++next) {
    const auto type =
        std::filesystem::symlink_status(folder / (prefix + std::to_string(next)), ignored).type();
    if (type == std::filesystem::file_type::not_found || type == std::filesystem::file_type::none)
      break;
  }
  const std::filesystem::path copy = folder / (prefix + std::to_string(next));
  if (::rename(path.c_str(), copy.c_str()) != 0)
    throw std::system_error(errno, std::generic_category(),
                            "cannot move " + path.string() + " to " + copy.string());
  numbers.push_back(next);
  // What cannot be removed (a folder with something in it) stays; the count is only a bound.
  const std::size_t surplus = numbers.size() > keep ? numbers.size() - keep : 0;
  for (std::size_t i = 0; i < surplus; ++i)
    std::filesystem::remove(folder / (prefix + std::to_string(numbers[i])), ignored);
  return copy;
}

}  // namespace engine
