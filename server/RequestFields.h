#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace server {

// Reading the members of a request object; a missing member or one of the wrong type is an
// ApiError (InvalidRequest) that names it.
std::string RequiredString(const nlohmann::json& body, const char* name);
std::optional<std::string> OptionalString(const nlohmann::json& body, const char* name);
bool OptionalBool(const nlohmann::json& body, const char* name, bool fallback);
int32_t RequiredInt32(const nlohmann::json& body, const char* name);
int32_t OptionalInt32(const nlohmann::json& body, const char* name, int32_t fallback);
const nlohmann::json& RequiredMember(const nlohmann::json& body, const char* name,
                                     nlohmann::json::value_t type);

}  // namespace server
