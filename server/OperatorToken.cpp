/*
 * Takes the operator token from the environment, else from the token file, else makes one and
 * writes it to that file so that the next start reads the same token.
 */
#include "server/OperatorToken.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "server/Tokens.h"

namespace server {
namespace {

constexpr size_t kMaxTokenBytes = 256;

std::string ReadToken(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string token;
  std::getline(in, token);
  if (token.size() > kMaxTokenBytes || token.empty())
    throw std::runtime_error(file.string() + " does not hold a token");
  return token;
}

}  // namespace

std::string LoadOperatorToken(const std::filesystem::path& dataFolder) {
  // A variable that is set but empty counts as unset.
  if (const char* fromEnvironment = std::getenv("FARMDAY_OPERATOR_TOKEN");
      fromEnvironment && *fromEnvironment)
    return fromEnvironment;
  const auto file = dataFolder / "operator-token";
  if (std::filesystem::exists(file)) return ReadToken(file);
  const std::string token = RandomToken();
  // O_EXCL fails if another process made the file after the check above, so its token is not
  // overwritten. The mode applies from creation on.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0)
    throw std::runtime_error("cannot create " + file.string() + ": " + std::strerror(errno));
  // ReadToken takes the first line without its newline.
  const std::string line = token + "\n";
  const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ::fsync(fd);
  ::close(fd);
  if (!written) throw std::runtime_error("cannot write " + file.string());
  return token;
}

}  // namespace server
