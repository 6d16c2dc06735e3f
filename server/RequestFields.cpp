/*
 * Reads typed members out of a parsed request and throws an ApiError naming the member that does
 * not fit. Lookups go through Member and failures through Invalid, so all readers treat absence
 * alike and word their errors alike.
 */
#include "server/RequestFields.h"

#include <limits>

#include "server/ApiError.h"

namespace server {
namespace {

using common::wire::ErrorCode;

// Being noreturn, it lets callers use the value right after the check without another branch.
[[noreturn]] void Invalid(const char* name, const char* expected) {
  throw ApiError(ErrorCode::InvalidRequest, std::string("\"") + name + "\" must be " + expected);
}

// An explicit null counts as missing, so {"max": null} gives the fallback. The pointer leads into
// body and is good only while body lives.
const nlohmann::json* Member(const nlohmann::json& body, const char* name) {
  auto found = body.find(name);
  return found == body.end() || found->is_null() ? nullptr : &*found;
}

int32_t AsInt32(const nlohmann::json& value, const char* name) {
  if (!value.is_number_integer()) Invalid(name, "an integer");
  // nlohmann keeps unsigned values apart, and they need their own comparison: 18446744073709551615
  // read as int64_t would become -1 and pass the range check. A number such as 3.0 is stored as a
  // float and was already refused above.
  const bool isUnsigned = value.is_number_unsigned();
  if (isUnsigned ? value.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}
                 : (value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                    value.get<int64_t>() > std::numeric_limits<int32_t>::max()))
    Invalid(name, "a 32-bit integer");
  return static_cast<int32_t>(isUnsigned ? static_cast<int64_t>(value.get<uint64_t>())
                                         : value.get<int64_t>());
}

}  // namespace

std::string RequiredString(const nlohmann::json& body, const char* name) {
  auto value = OptionalString(body, name);
  if (!value) Invalid(name, "a string");
  return *value;
}

std::optional<std::string> OptionalString(const nlohmann::json& body, const char* name) {
  const nlohmann::json* value = Member(body, name);
  if (!value) return std::nullopt;
  if (!value->is_string()) Invalid(name, "a string");
  return value->get<std::string>();
}

bool OptionalBool(const nlohmann::json& body, const char* name, bool fallback) {
  const nlohmann::json* value = Member(body, name);
  if (!value) return fallback;
  if (!value->is_boolean()) Invalid(name, "true or false");
  return value->get<bool>();
}

int32_t RequiredInt32(const nlohmann::json& body, const char* name) {
  const nlohmann::json* value = Member(body, name);
  if (!value) Invalid(name, "an integer");
  return AsInt32(*value, name);
}

int32_t OptionalInt32(const nlohmann::json& body, const char* name, int32_t fallback) {
  const nlohmann::json* value = Member(body, name);
  return value ? AsInt32(*value, name) : fallback;
}

// Returns a reference into body, so body must outlive it. The message knows two types only, so
// callers should ask for an object or an array.
const nlohmann::json& RequiredMember(const nlohmann::json& body, const char* name,
                                     nlohmann::json::value_t type) {
  const nlohmann::json* value = Member(body, name);
  if (!value || value->type() != type)
    Invalid(name, type == nlohmann::json::value_t::object ? "an object" : "an array");
  return *value;
}

}  // namespace server
