#pragma once
#include <stdexcept>
#include <string>

#include "common/BackendWire.h"

namespace server {

// A request the server refuses; answered with the code's status and a JSON error body.
struct ApiError : std::runtime_error {
  ApiError(common::wire::ErrorCode code, const std::string& message)
      : std::runtime_error(message), code(code) {}
  common::wire::ErrorCode code;
};

}  // namespace server
