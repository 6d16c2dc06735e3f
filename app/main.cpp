/*
 * Runs the game from the parsed options and turns exceptions into a message and an exit code.
 */
#include <cstdio>
#include <exception>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/services/FolderLock.h"

int main(int argc, char** argv) {
  app::AppOptions options;
  // A returned code ends the program before any game is built.
  if (auto code = app::ParseOptions(argc, argv, options)) return *code;
  try {
    app::GameApp game(options);
    return game.Run();
  } catch (const engine::FolderInUse& e) {
    std::fprintf(stderr, "farmday: %s\n", e.what());
    return app::kExitSettingsInUse;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "farmday: %s\n", e.what());
    return 1;
  }
}
