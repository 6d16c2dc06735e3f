#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "engine/core/System.h"

namespace engine {

class Runtime;

// The application as the operating system sees it: opening addresses in the user's browser and
// quitting. Every address handed over is recorded in order (the driver reports them); only a
// windowed runtime actually starts the system's opener. Addresses are passed as one argument,
// never through a shell, and addresses that start with '-' (which the opener would read as an
// option) are refused.
class Application : public System {
 public:
  explicit Application(Runtime& runtime);
  ~Application() override;

  // False when the address is refused or the opener cannot be started (both logged as errors).
  bool Open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }
  // The program that opens addresses, looked up on PATH (tests point it at a script).
  void SetOpener(std::string program) { opener_ = std::move(program); }

  void EndOfFrame() override;  // collects openers that have finished

  static bool OpenURL(const std::string& url);
  static void Quit();

 private:
  bool Launch(const std::string& url);
  void ReapFinished();

  Runtime& runtime_;
  std::string opener_ = "xdg-open";
  std::vector<std::string> opened_;
  std::vector<pid_t> running_;
};

}  // namespace engine
