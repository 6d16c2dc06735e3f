// The save form's reader on any text: it never throws or crashes, and whatever it reads writes
// back as a whole save form that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "game/online/SaveForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const game::SavedCopy copy = game::ReadSavedCopy(text);
  FUZZ_CHECK(copy.whole() == copy.problems.empty());
  FUZZ_CHECK(copy.Summary().size() < 1000);
  if (!copy.record) {
    FUZZ_CHECK(!copy.whole());
    return 0;
  }
  const std::string written = game::WriteSaveForm(*copy.record);
  const game::SavedCopy again = game::ReadSavedCopy(written);
  FUZZ_CHECK(again.whole() && again.record);
  FUZZ_CHECK(game::WriteSaveForm(*again.record) == written);
  bool threw = false;
  try {
    game::ReadSaveForm(text);
  } catch (const game::SaveFormError&) {
    threw = true;
  }
  FUZZ_CHECK(threw == !copy.whole());
  return 0;
}
