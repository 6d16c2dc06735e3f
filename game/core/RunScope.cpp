/*
 * Fetches the current runtime's token, which RunLocal compares with its stored one to notice a new
 * run.
 */
#include "game/core/RunScope.h"

#include "engine/core/Runtime.h"

namespace game {

std::weak_ptr<const char> RunScope::Current() {
  return engine::Runtime::current().service<RunScope>().token();
}

}  // namespace game
