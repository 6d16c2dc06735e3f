/*
 * Checks which addresses Application::OpenURL accepts, what it records and logs, and when it
 * starts an outside program. Each test builds a Runtime, calls the static functions, then reads
 * the outcome from that runtime's Application service and from the static Log. The log outlives a
 * single test, so the fixture empties it first; the exact entry counts depend on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "FileText.h"
#include "TempFolder.h"
#include "engine/core/Runtime.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

using engine::Application;
using engine::Log;
using engine::LogLevel;
using engine::Runtime;
using engine::RuntimeOptions;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {
struct ApplicationTest : ::testing::Test {
  void SetUp() override {
    Log::Clear();
    Log::SetEchoToStderr(false);
  }
  // Echoing is a process-wide switch, so it is put back for whatever test runs next.
  void TearDown() override { Log::SetEchoToStderr(true); }
};

// An opener that writes its argument count and first argument beside itself.
std::filesystem::path WriteRecordingOpener(const TempFolder& folder) {
  const auto script = folder / "opener.sh";
  // The script writes argv.tmp and then renames it, because the waiting test takes the mere
  // existence of argv.txt as proof that it is complete.
  WriteText(script,
            "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$(dirname \"$0\")/argv.tmp\"\n"
            "mv \"$(dirname \"$0\")/argv.tmp\" \"$(dirname \"$0\")/argv.txt\"\n");
  ::chmod(script.c_str(), 0755);
  return script;
}
}  // namespace

TEST_F(ApplicationTest, RecordsAddressesInOrderAndRefusesOptionLikeOnes) {
  Runtime rt;
  EXPECT_TRUE(Application::OpenURL("https://example.com/farm"));
  EXPECT_FALSE(Application::OpenURL("--help"));
  EXPECT_FALSE(Application::OpenURL(""));
  EXPECT_TRUE(Application::OpenURL("market://details?id=farm"));

  EXPECT_THAT(rt.service<Application>().opened(),
              ElementsAre("https://example.com/farm", "market://details?id=farm"));
  const auto log = Log::Entries().entries;
  // Two refusals give two entries; the accepted addresses log nothing. ASSERT stops here on a
  // short log, before log[0] is read.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].level, LogLevel::Error);
  EXPECT_THAT(log[0].text, HasSubstr("--help"));
}

// An address from outside must not make the opener start a local program or open a local file.
TEST_F(ApplicationTest, LocalFilesAndAddressesWithoutASchemeAreRefused) {
  Runtime rt;
  // The mixed-case entries show that the file scheme is matched without regard to case. The last
  // three have a colon but no valid scheme before it: an empty one, one starting with a digit and
  // one containing a space.
  for (const char* url :
       {"file:///bin/sh", "FILE:///etc/passwd", "File:relative", "/bin/sh", "bin/sh",
        "farm.desktop", ":no-scheme", "1http://example.com", "ht tp://example.com"}) {
    SCOPED_TRACE(url);
    // Emptied for each address, so the one entry counted below belongs to this address.
    Log::Clear();
    EXPECT_FALSE(Application::OpenURL(url));
    ASSERT_EQ(Log::Entries().entries.size(), 1u);
    EXPECT_EQ(Log::Entries().entries[0].level, LogLevel::Error);
  }
  EXPECT_TRUE(rt.service<Application>().opened().empty());
  EXPECT_TRUE(Application::OpenURL("HTTPS://example.com/farm"));
  EXPECT_TRUE(Application::OpenURL("itms-apps://apps.example/farm"));
}

TEST_F(ApplicationTest, HeadlessNeverStartsTheOpener) {
  Runtime rt;
  // Starting this program would fail and log an error, as AMissingOpenerIsAnError shows, so an
  // empty log proves that no start was tried.
  rt.service<Application>().SetOpener("no-such-opener-program");
  EXPECT_TRUE(Application::OpenURL("https://example.com/"));
  EXPECT_TRUE(Log::Lines().lines.empty());
}

TEST_F(ApplicationTest, AWindowedRunStartsTheOpenerWithTheAddressAsOneArgument) {
  TempFolder folder;
  Runtime rt(RuntimeOptions{.headless = false});
  auto& app = rt.service<Application>();
  app.SetOpener(WriteRecordingOpener(folder).string());

  // Spaces, an ampersand, quotes, backticks and a command substitution: a shell given this text
  // would split it or create the file "pwned". Passed directly as one argument, it arrives
  // unchanged.
  const std::string url =
      "https://example.com/a b?x=1&y=$(touch " + (folder / "pwned").string() + ");z='q'`id`";
  EXPECT_TRUE(Application::OpenURL(url));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The opener is a separate process that finishes in its own time, so frames keep running until
  // its file appears or 20 seconds pass.
  while (!std::filesystem::exists(folder / "argv.txt") &&
         std::chrono::steady_clock::now() < deadline) {
    rt.RunFrame(0.01);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(ReadText(folder / "argv.txt"), "1|" + url);
  EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));
  EXPECT_THAT(app.opened(), ElementsAre(url));
}

TEST_F(ApplicationTest, AMissingOpenerIsAnError) {
  Runtime rt(RuntimeOptions{.headless = false});
  rt.service<Application>().SetOpener("no-such-opener-program");
  EXPECT_FALSE(Application::OpenURL("https://example.com/"));
  const auto log = Log::Entries().entries;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].level, LogLevel::Error);
  EXPECT_THAT(log[0].text, HasSubstr("no-such-opener-program"));
}

TEST_F(ApplicationTest, QuitAsksTheRuntimeToQuit) {
  Runtime rt;
  EXPECT_FALSE(rt.quitRequested());
  Application::Quit();
  EXPECT_TRUE(rt.quitRequested());
}
