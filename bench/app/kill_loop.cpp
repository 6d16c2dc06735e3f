// The full kill loop: `bench_kill_loop [KILLS] [MAX_DELAY_MS] [SEED]` (default 200 kills; the
// delays default to twice the time a copy takes to start) kills pairs of farmday copies on one
// settings folder at random moments and checks the store after every round. Prints what happened;
// exits 1 at the first lost value or damaged store.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/app/KillLoop.h"

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 200;
  const int maxDelayMs = argc > 2 ? std::atoi(argv[2]) : 0;
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 20261224u;
  char folder[] = "/tmp/farmday-kill-loop-XXXXXX";
  if (!::mkdtemp(folder)) return 1;
  engine::Log::SetEchoToStderr(false);
  const killloop::Result r =
      killloop::Run(std::string(FARMDAY_BINARY_DIR) + "/farmday", folder, kills, seed, maxDelayMs);
  std::printf(
      "delays up to %d ms; kills %d, copies refused as the folder was in use %d, kills that left "
      "a half-written file %d, copies that answered before the kill %d: %s\n",
      r.maxDelayMs, r.kills, r.refusedAsInUse, r.killsDuringAWrite, r.acknowledged,
      r.failure.empty() ? "every acknowledged value kept, the store opened whole each time"
                        : r.failure.c_str());
  std::filesystem::remove_all(folder);
  return r.failure.empty() ? 0 : 1;
}
