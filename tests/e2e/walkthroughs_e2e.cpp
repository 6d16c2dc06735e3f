// Every walkthrough in content/walkthroughs, fed line by line to the game started in its level:
// each command is accepted, the win panel is open after the last line, and at least a quarter of
// the level's time is left on the countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "GamePlayLevel.h"

using e2e::DrivenGame;
using e2e::Json;

namespace {

namespace fs = std::filesystem;

struct Walkthrough {
  int level;
  fs::path file;
  std::string route;  // "level9-weeds.jsonl": a second way through level 9, "Weeds"
};

// Test listings show the file, not the bytes of the record.
void PrintTo(const Walkthrough& w, std::ostream* out) {
  *out << w.file.filename().string();
}

std::vector<Walkthrough> Walkthroughs() {
  std::vector<Walkthrough> found;
  const fs::path folder = fs::path(FARMDAY_SOURCE_DIR) / "content" / "walkthroughs";
  const std::regex name(R"(level(\d+)(?:-([a-z]+))?\.jsonl)");
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::smatch m;
    const std::string file = entry.path().filename().string();
    if (!std::regex_match(file, m, name)) continue;
    std::string route = m[2];
    if (!route.empty()) route[0] = static_cast<char>(std::toupper(route[0]));
    found.push_back({std::stoi(m[1]), entry.path(), route});
  }
  std::sort(found.begin(), found.end(), [](const Walkthrough& a, const Walkthrough& b) {
    return std::tie(a.level, a.route) < std::tie(b.level, b.route);
  });
  return found;
}

// "MM:SS" as seconds.
int Seconds(const std::string& clock) {
  return std::stoi(clock.substr(0, clock.find(':'))) * 60 +
         std::stoi(clock.substr(clock.find(':') + 1));
}

class EveryWalkthrough : public ::testing::TestWithParam<Walkthrough> {};

TEST_P(EveryWalkthrough, WinsItsLevelWithAQuarterOfTheTimeLeft) {
  const Walkthrough& w = GetParam();
  std::ifstream in(w.file);
  ASSERT_TRUE(in) << w.file;
  DrivenGame game = e2e::StartIn(w.level);
  std::string line;
  int number = 0;
  int timeAtStart = -1;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty()) continue;
    const Json command = Json::parse(line);
    const std::string cmd = command.value("cmd", "");
    ASSERT_NE(cmd, "teleport") << "line " << number << " moves the player by hand";
    ASSERT_NE(cmd, "set_record") << "line " << number << " changes the record by hand";
    const Json answer = game.Ask(command);
    ASSERT_EQ(answer.value("ok", false), true) << "line " << number << ": " << answer.dump();
    if (answer.contains("reached")) {
      EXPECT_TRUE(answer["reached"].get<bool>()) << "line " << number << " waited in vain";
    }
    // The countdown as it first shows, once the level has started.
    if (timeAtStart <= 0 && game.Visible("TimerText"))
      timeAtStart = Seconds(game.Text("TimerText"));
  }
  EXPECT_TRUE(game.Visible("WinPanel")) << "the last line leaves the level unwon";
  ASSERT_GT(timeAtStart, 0) << "the countdown never showed";
  const int left = Seconds(game.Text("TimerText"));
  EXPECT_GE(left * 4, timeAtStart) << left << " s left of " << timeAtStart;
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, EveryWalkthrough, ::testing::ValuesIn(Walkthroughs()),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + info.param.route;
                         });

}  // namespace
