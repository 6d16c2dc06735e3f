// The push hook against a real farmday-server relay, and without one.
#include "game/online/OnStart.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "platform/push/PushService.h"
#include "tests/game/core/LogCapture.h"
#include "tests/platform/FramePump.h"
#include "tests/server/ApiCaller.h"
#include "tests/server/ServerProcess.h"

namespace {

using Lines = std::vector<std::string>;

class OnStartTest : public testing::Test {
 protected:
  // The service is configured before the scene is loaded, so the hook already finds the url, the
  // device id and the short poll interval when its first frame runs.
  void Start(const std::string& url, bool offline = false) {
    platform::PushSettings settings;
    settings.url = url;
    settings.offline = offline;
    settings.deviceId = device;
    settings.pollSeconds = 0.05;
    rt.service<platform::PushService>().Configure(settings);
    rt.scenes().Register("MainMenu", [](engine::Scene& scene) {
      scene.Create("Firebase").AddComponent<game::OnStart>();
    });
    rt.LoadSceneNow("MainMenu");
    rt.RunFrame();
  }
  // Pumps frames until one log line equals the given text in full. A line that merely begins with
  // the text does not count, and the result is false if the wait ends without a match.
  bool Logged(const std::string& line) {
    return RunFramesUntil(rt, [&] {
      const Lines lines = log.lines();
      return std::find(lines.begin(), lines.end(), line) != lines.end();
    });
  }

  const std::string device = UniqueName("phone");
  // Declared before rt, so it is built first and destroyed last, and the runtime lives entirely
  // inside the capture.
  LogCapture log;
  engine::Runtime rt;
};

TEST_F(OnStartTest, WithTheRelayUpTheTokenAndEachMessageAreLoggedButNotTheToken) {
  ServerProcess server;
  Start(server.url());
  // The expected text ends right after the colon and space, so this wait succeeds only when
  // nothing follows them. It also holds back the push below until the hook has reported its
  // registration.
  ASSERT_TRUE(Logged("Received Registration Token: "));
  ApiCaller api(server.port());
  ASSERT_EQ(
      api.PostRaw(
             common::wire::kOperatorPush,
             nlohmann::json{{"deviceId", device}, {"sender", "farm-news"}, {"body", "hi"}}.dump(),
             {{common::wire::kOperatorHeader, "operator-secret-for-tests"}})
          .status,
      200);
  ASSERT_TRUE(Logged("Received a new message from: farm-news"));
  // Nothing in the log looks like a token (64 hex digits).
  const std::regex token("[0-9a-f]{64}");
  for (const std::string& line : log.lines()) EXPECT_FALSE(std::regex_search(line, token)) << line;
}

TEST_F(OnStartTest, WithoutTheRelayTheErrorNamesTheStatusAndNothingIsSubscribed) {
  struct Case {
    const char* name;
    std::string url;
    bool offline;
    const char* line;
  };
  // Both cases use the same address and differ only in the offline flag, so the flag alone decides
  // between the two status names.
  const Case cases[] = {
      {"offline", "http://127.0.0.1:1", true,
       "Could not resolve all Firebase dependencies: UnavailableMissing"},
      {"down", "http://127.0.0.1:1", false,
       "Could not resolve all Firebase dependencies: UnavailableOther"},
  };
  for (const Case& c : cases) {
    engine::Runtime fresh;
    LogCapture capture;
    platform::PushSettings settings;
    settings.url = c.url;
    settings.offline = c.offline;
    settings.deviceId = device;
    fresh.service<platform::PushService>().Configure(settings);
    fresh.scenes().Register("MainMenu", [](engine::Scene& scene) {
      scene.Create("Firebase").AddComponent<game::OnStart>();
    });
    fresh.LoadSceneNow("MainMenu");
    fresh.RunFrame();
    ASSERT_TRUE(RunFramesUntil(fresh, [&] { return !capture.entries().empty(); })) << c.name;
    // Twenty more frames give a late line time to appear. The size check that follows then shows
    // that the error was the single entry.
    for (int i = 0; i < 20; ++i) fresh.RunFrame();
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1u) << c.name;
    EXPECT_EQ(entries[0].level, engine::LogLevel::Error) << c.name;
    EXPECT_EQ(entries[0].text, c.line) << c.name;
  }
}

}  // namespace
