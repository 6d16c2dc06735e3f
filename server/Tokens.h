#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// A secret of `bytes` random bytes from the system's generator, as lower-case hex. Throws
// std::runtime_error when the generator fails.
std::string RandomToken(size_t bytes = 32);
// A new account identifier: 16 upper-case hex digits.
std::string NewAccountId();
// What the store keeps of a token: its SHA-256, as hex. A stolen database yields no sessions.
std::string TokenHash(std::string_view token);
// Compares secrets in time independent of where they differ.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace server
