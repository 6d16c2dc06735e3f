/*
 * Writes the record's coin count into the text on enable and every update, once both are set.
 */
#include "content/gameplay/CoinCounter.h"

#include <string>

namespace content::gameplay {

void CoinCounter::Show() {
  engine::Text* shown = text.get();
  if (!shown || !record) return;
  shown->text = std::to_string(record->Coins);
}

}  // namespace content::gameplay
