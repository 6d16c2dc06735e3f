#include "engine/services/Application.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/Runtime.h"
#include "engine/services/Log.h"

extern char** environ;

namespace engine {
namespace {

// Owns the file actions of one spawn: the opener must not read the driver's commands from
// standard input nor write into its answers on standard output.
class QuietStdio {
 public:
  QuietStdio() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions_, 1, "/dev/null", O_WRONLY, 0);
  }
  ~QuietStdio() { posix_spawn_file_actions_destroy(&actions_); }
  QuietStdio(const QuietStdio&) = delete;
  QuietStdio& operator=(const QuietStdio&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

// Addresses come from outside (the ad configuration among them): only a page with a scheme of
// its own (https:, market:) goes to the opener, never a local file or program.
bool NamesAPageElsewhere(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0])))
    return false;
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
      return false;
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return scheme != "file";
}

}  // namespace

Application::Application(Runtime& runtime) : runtime_(runtime) {}

Application::~Application() {
  ReapFinished();  // any still running are left to finish on their own
}

bool Application::Open(const std::string& url) {
  if (url.empty() || url.front() == '-' || !NamesAPageElsewhere(url)) {
    Log::Error("Application: refused to open \"" + url + "\"");
    return false;
  }
  opened_.push_back(url);
  if (runtime_.headless()) return true;
  return Launch(url);
}

bool Application::Launch(const std::string& url) {
  std::string program = opener_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  QuietStdio stdio;
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), stdio.get(), nullptr, argv, environ);
  if (failure != 0) {
    Log::Error("Application: cannot start " + opener_ + " for " + url + ": " +
               std::strerror(failure));
    return false;
  }
  running_.push_back(child);
  return true;
}

void Application::EndOfFrame() {
  ReapFinished();
}

void Application::ReapFinished() {
  std::erase_if(running_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

bool Application::OpenURL(const std::string& url) {
  return Runtime::current().service<Application>().Open(url);
}

void Application::Quit() {
  Runtime::current().Quit();
}

}  // namespace engine
