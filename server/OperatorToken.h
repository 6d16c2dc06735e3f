#pragma once
#include <filesystem>
#include <string>

namespace server {

// The operator token: the environment's FARMDAY_OPERATOR_TOKEN when set, else the file
// `operator-token` in the data folder, made with a random token (readable by its owner only)
// when missing. Never printed or logged.
std::string LoadOperatorToken(const std::filesystem::path& dataFolder);

}  // namespace server
