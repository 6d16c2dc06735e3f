#pragma once
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// Bytes in the character that starts with this byte (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead);
size_t CountCharacters(std::string_view text);
// Start of the character before byte position pos (0 stays 0).
size_t PreviousStart(std::string_view text, size_t pos);

}  // namespace engine::utf8
