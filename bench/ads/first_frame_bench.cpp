// For each way a configuration server can fail, starts an ad manager against it and reports the
// wall time of the manager's first frame and the growth of the process's peak memory.
//   bench/bench_ads_first_frame
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/ads/AdManagerSettings.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "game/ads/AdConfigAddress.h"
#include "game/ads/AdConfigReader.h"
#include "game/ads/MonetizationManager.h"
#include "tests/game/ads/AdServer.h"

namespace {

// This is a high-water mark, in kilobytes on Linux, and it never falls. A case therefore shows
// growth only where it exceeds the peak of all the cases before it.
long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Each call builds a new runtime, so no manager carries state from one case to the next.
double FirstFrameSeconds(const std::string& url) {
  engine::Runtime run;
  run.SetActiveScene(std::make_unique<engine::Scene>("Bench"));
  run.service<game::AdConfigAddress>().url = url;
  auto& ads = run.persistentScene().Create("Ads").AddComponent<game::MonetizationManager>();
  content::ads::SetUpMonetizationManager(ads, run);
  // The clock starts after the set-up, so only the frame itself is timed.
  const auto start = std::chrono::steady_clock::now();
  // 1/60 is the time step given to the frame, not a limit on how long it may take.
  run.RunFrame(1.0 / 60.0);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  engine::Log::SetEchoToStderr(false);
  AdServer server;
  server.SetDocument(R"({"Rewarded":"true"})");
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a good document", server.url("/config")}, {"refused connection", AdServer::RefusedUrl()},
      {"answer after 60 s", server.url("/late")}, {"no answer", server.url("/silent")},
      {"100 MB body", server.url("/huge")},
  };
  // Printed first as the yardsticks for the times and memory growth below.
  std::printf("time limit %.1f s, body bound %zu bytes\n",
              game::MonetizationManager::kConfigTimeLimitSeconds, game::kAdConfigMaxBytes);
  for (const auto& [what, url] : cases) {
    // Taken anew for each case, so the growth printed belongs to that case alone.
    const long before = PeakKilobytes();
    const double seconds = FirstFrameSeconds(url);
    std::printf("%-20s first frame %7.3f s, peak memory +%ld KiB\n", what, seconds,
                PeakKilobytes() - before);
  }
  return 0;
}
