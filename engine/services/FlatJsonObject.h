#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// A JSON object read member by member: a member that nests, holds a number too large for a
// double or a string that is not UTF-8, is recorded by name in `nested` and dropped, so that one
// such member never costs the others. No depth of input is kept or walked (the parser keeps its own
// nesting on the heap).
struct FlatJsonObject {
  nlohmann::json members;  // an object of the members that were kept
  std::set<std::string, std::less<>> nested;
};

// Never throws. Text over `maxBytes`, text that is not an object and any other syntax error come
// back as nullopt with a one-sentence `error`.
std::optional<FlatJsonObject> ReadFlatJsonObject(std::string_view text, std::size_t maxBytes,
                                                 std::string& error);

}  // namespace engine
