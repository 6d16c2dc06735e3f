#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/ads/AdKind.h"

namespace engine {
class Runtime;
}

namespace platform::ads {

// Whether a load succeeds, and how long (real seconds) it takes to say so.
struct FillRule {
  bool fill = true;
  double latency = 0.5;
};

// What the stand-in networks answer to loads: one rule per network and kind, all filling after
// half a second until told otherwise (the driver's `ad_fill`). A load takes the rule in force
// when it starts. A runtime service: Runtime::service<AdFillScript>().
class AdFillScript {
 public:
  explicit AdFillScript(engine::Runtime&) {}

  void Set(const std::string& network, AdKind kind, FillRule rule);
  FillRule Get(const std::string& network, AdKind kind) const;

 private:
  std::map<std::pair<std::string, AdKind>, FillRule> rules_;
};

}  // namespace platform::ads
