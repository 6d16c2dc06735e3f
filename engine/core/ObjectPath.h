#pragma once
#include <string>
#include <vector>

namespace engine {

// The names of a path such as "WinPanel/Body/Restart", in order; empty parts are dropped.
std::vector<std::string> SplitObjectPath(const std::string& path);

}  // namespace engine
