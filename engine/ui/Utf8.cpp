/*
 * Finds character boundaries in UTF-8 from the bit patterns of single bytes, without checking that
 * the sequences are valid.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {
bool IsContinuation(unsigned char byte) {
  // Continuation bytes have 10 as their top two bits.
  return (byte & 0xC0) == 0x80;
}
}  // namespace

size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  // Bytes from 0xF8 up also get here and count as single bytes.
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (unsigned char byte : text)
    if (!IsContinuation(byte)) ++count;
  return count;
}

size_t PreviousStart(std::string_view text, size_t pos) {
  if (pos > text.size()) pos = text.size();
  if (pos == 0) return 0;
  // In "aé", three bytes long, position 3 steps to 2, a continuation byte, and then to 1, where é
  // starts.
  --pos;
  while (pos > 0 && IsContinuation(static_cast<unsigned char>(text[pos]))) --pos;
  return pos;
}

}  // namespace engine::utf8
