/*
 * Setting a rule again for the same network and kind replaces it, and looking one up never adds an
 * entry.
 */
#include "platform/ads/AdFillScript.h"

namespace platform::ads {

void AdFillScript::Set(const std::string& network, AdKind kind, FillRule rule) {
  rules_[{network, kind}] = rule;
}

FillRule AdFillScript::Get(const std::string& network, AdKind kind) const {
  auto it = rules_.find({network, kind});
  return it == rules_.end() ? FillRule{} : it->second;
}

}  // namespace platform::ads
