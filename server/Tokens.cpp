/*
 * Makes random tokens and account identifiers, hashes tokens for storage and compares secrets,
 * with one hex encoder behind all the text it returns.
 */
#include "server/Tokens.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace server {
namespace {

std::string Hex(const unsigned char* data, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    // High half first: 0xAF becomes "af".
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 0xF]);
  }
  return out;
}

}  // namespace

std::string RandomToken(size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  // RAND_bytes reports success only as 1; any other result must not let the buffer pass as random.
  if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1)
    throw std::runtime_error("the random generator failed");
  return Hex(raw.data(), raw.size());
}

std::string NewAccountId() {
  // Eight bytes give 16 hex digits.
  std::string id = RandomToken(8);
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
  return id;
}

std::string TokenHash(std::string_view token) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest);
  return Hex(digest, sizeof digest);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads `a.size()` bytes from both sides, so unequal lengths must be turned away
  // first.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
