/*
 * Walks up to three network names, one per TakeNext call, while Try acts on the name taken.
 */
#include "game/ads/Waterfall.h"

namespace game::waterfall {

bool TakeNext(int32_t& counter, Entry& selector, const Entry& first, const Entry& second,
              const Entry& third) {
  const int32_t taken = counter++;
  const Entry* entries[] = {&first, &second, &third};
  // Counters 0, 1 and 2 give the three entries; the fourth call takes 3, resets, and leaves the
  // selector unchanged.
  if (taken < 0 || taken > 2) {
    counter = 0;
    return false;
  }
  selector = *entries[taken];
  return true;
}

Step Try(const Entry& selector, int32_t& counter, std::initializer_list<Candidate> networks) {
  if (!selector) return Step::Stopped;
  for (const Candidate& network : networks) {
    if (*selector != network.selector) continue;
    if (!network.ready()) return Step::NextEntry;
    counter = 0;
    network.show();
    return Step::Shown;
  }
  return Step::Stopped;
}

}  // namespace game::waterfall
