/*
 * Checks PlayerPrefs, whose static calls reach the Settings service of the current Runtime. Before
 * Settings is opened on a folder the entries live in memory; opening swaps in the store on disk.
 * Failures and dropped entries show up as Log entries, which the fixture clears before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "FileText.h"
#include "TempFolder.h"
#include "engine/core/Runtime.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"

using engine::Log;
using engine::LogLevel;
using engine::PlayerPrefs;
using engine::Runtime;
using engine::Settings;
using engine::SettingsStore;
using ::testing::HasSubstr;

namespace {
struct SettingsServiceTest : ::testing::Test {
  // Declared before rt, so it is destroyed after it: the runtime and its store go first, while the
  // folder object still exists.
  TempFolder folder;
  Runtime rt;
  void SetUp() override {
    Log::Clear();
    Log::SetEchoToStderr(false);
  }
  void TearDown() override { Log::SetEchoToStderr(true); }
};
}  // namespace

TEST_F(SettingsServiceTest, PlayerPrefsUseTheStoreOpenedAtBoot) {
  {
    // Scoped, because a folder can be held by one store at a time.
    SettingsStore earlier(folder.path());
    earlier.SetString("coins", "40");
  }
  rt.service<Settings>().Open(folder.path());

  EXPECT_EQ(PlayerPrefs::GetString("coins"), "40");
  PlayerPrefs::SetString("level", "7");
  PlayerPrefs::DeleteKey("coins");
  EXPECT_TRUE(PlayerPrefs::HasKey("level"));
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(nlohmann::json::parse(ReadText(folder / SettingsStore::kFileName)),
            nlohmann::json({{"level", "7"}}));
}

TEST_F(SettingsServiceTest, BeforeOpeningTheStoreIsInMemoryAndOpeningDropsItWithAWarning) {
  PlayerPrefs::SetString("early", "1");
  EXPECT_EQ(PlayerPrefs::GetString("early"), "1");
  EXPECT_FALSE(rt.service<Settings>().opened());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  rt.service<Settings>().Open(folder.path());
  EXPECT_TRUE(rt.service<Settings>().opened());
  EXPECT_FALSE(PlayerPrefs::HasKey("early"));
  const auto log = Log::Entries().entries;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].level, LogLevel::Warning);
  EXPECT_THAT(log[0].text, HasSubstr("1 entries"));
}

TEST_F(SettingsServiceTest, APrefThatCannotBeSavedIsLoggedAndKeepsItsOldText) {
  rt.service<Settings>().Open(folder.path());
  PlayerPrefs::SetString("name", "Ada");
  // Made after Open, since opening moves a folder at this name aside. With it in place the
  // temporary file cannot be written.
  std::filesystem::create_directories(folder / "prefs.json.tmp" / "blocker");

  PlayerPrefs::SetString("name", "Bob");
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
  const auto log = Log::Entries().entries;
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].level, LogLevel::Error);
  EXPECT_THAT(log[0].text, HasSubstr("\"name\""));
}

TEST_F(SettingsServiceTest, PlayerPrefsFollowTheCurrentRuntime) {
  PlayerPrefs::SetString("k", "outer");
  {
    // Constructing a Runtime makes it the current one, and its end makes rt current again.
    Runtime inner;
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    PlayerPrefs::SetString("k", "inner");
  }
  EXPECT_EQ(PlayerPrefs::GetString("k"), "outer");
}
