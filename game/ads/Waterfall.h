#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

// The two steps every ad waterfall takes, whatever the kind of ad.
namespace game::waterfall {

using Entry = std::optional<std::string>;

// Takes the entry the counter points at into `selector` and moves the counter on. Past the third
// entry the walk has tried them all: the counter goes back to 0 and the answer is false.
bool TakeNext(int32_t& counter, Entry& selector, const Entry& first, const Entry& second,
              const Entry& third);

// A network's part in a walk: its selector, whether it has an ad ready, and showing it.
struct Candidate {
  const char* selector;
  std::function<bool()> ready;
  std::function<void()> show;
};

enum class Step { Shown, NextEntry, Stopped };

// Finds the network the selector names, exactly and case-sensitively. A ready one shows its ad
// and the counter goes back to 0; one with nothing ready sends the walk to the next entry; a none
// or unknown selector stops the walk and leaves the counter behind it.
Step Try(const Entry& selector, int32_t& counter, std::initializer_list<Candidate> networks);

}  // namespace game::waterfall
