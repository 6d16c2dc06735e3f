#pragma once
#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

using Json = nlohmann::json;

// The real game, headless, under the automation driver: a child process fed one command per line.
class DrivenGame {
 public:
  // Extra arguments follow --headless --drive; a fresh settings folder is made unless one is given.
  explicit DrivenGame(std::vector<std::string> args = {});
  ~DrivenGame();
  DrivenGame(const DrivenGame&) = delete;
  DrivenGame& operator=(const DrivenGame&) = delete;

  Json Ask(const Json& command);
  // Shorthands for the commonest commands; each fails the test when the answer is not ok.
  Json Ok(const Json& command);
  Json Advance(double seconds) { return Ok({{"cmd", "advance"}, {"seconds", seconds}}); }
  Json Object(const std::string& name) { return Ok({{"cmd", "object"}, {"name", name}}); }
  bool Visible(const std::string& name);
  std::string Text(const std::string& name) {
    return Ok({{"cmd", "text"}, {"name", name}})["text"];
  }
  Json Click(const std::string& name) { return Ok({{"cmd", "click"}, {"name", name}}); }
  bool Until(const Json& condition, double seconds);
  std::vector<std::string> LogLines();

  // Closes the input and waits for the game to quit; returns its exit status.
  int Finish();
  const std::string& settingsDir() const { return settingsDir_; }

 private:
  pid_t pid_ = -1;
  int toGame_ = -1;
  FILE* fromGame_ = nullptr;
  std::string settingsDir_;
  bool ownSettings_ = false;
};

}  // namespace e2e
