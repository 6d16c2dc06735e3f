/*
 * Reads the text up to each slash in turn, so "/A//B/" yields "A" and "B".
 */
#include "engine/core/ObjectPath.h"

#include <sstream>

namespace engine {

std::vector<std::string> SplitObjectPath(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  std::string part;
  while (std::getline(in, part, '/'))
    if (!part.empty()) parts.push_back(part);
  return parts;
}

}  // namespace engine
