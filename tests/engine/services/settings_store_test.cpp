#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "FileText.h"
#include "TempFolder.h"
#include "engine/services/Log.h"
#include "engine/services/SettingsStore.h"

using engine::Log;
using engine::LogLevel;
using engine::SettingsStore;
using ::testing::HasSubstr;

namespace {
struct SettingsStoreTest : ::testing::Test {
  TempFolder folder;
  std::filesystem::path file() const { return folder / SettingsStore::kFileName; }
  std::filesystem::path damaged() const { return folder / SettingsStore::kDamagedFileName; }
  void SetUp() override {
    Log::Clear();
    Log::SetEchoToStderr(false);
  }
  void TearDown() override { Log::SetEchoToStderr(true); }
};
}  // namespace

TEST_F(SettingsStoreTest, TextsSurviveReopening) {
  const std::map<std::string, std::string> texts = {
      {"empty", ""},
      {"name", "Farmer Joe"},
      {"quotes and lines", "say \"hi\"\nnext line\\ \t"},
      {"unicode", "Grüße, 农场 🐄"},
      {"big", std::string(200000, 'x')},
      {"", "the empty key"},
  };
  {
    SettingsStore store(folder.path());
    for (const auto& [key, value] : texts) store.SetString(key, value);
  }
  SettingsStore reopened(folder.path());
  EXPECT_EQ(reopened.entries(), texts);
  for (const auto& [key, value] : texts) EXPECT_EQ(reopened.GetString(key, "default"), value);
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefault) {
  SettingsStore store(folder.path());
  store.SetString("present", "1");
  EXPECT_EQ(store.GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(store.GetString("absent"), "");
  EXPECT_TRUE(store.HasKey("present"));
  EXPECT_FALSE(store.HasKey("absent"));
}

TEST_F(SettingsStoreTest, OverwriteAndDeleteArePersisted) {
  {
    SettingsStore store(folder.path());
    store.SetString("a", "1");
    store.SetString("b", "2");
    store.SetString("a", "3");
    store.DeleteKey("b");
    store.DeleteKey("never there");
  }
  SettingsStore reopened(folder.path());
  EXPECT_EQ(reopened.entries(), (std::map<std::string, std::string>{{"a", "3"}}));
}

TEST_F(SettingsStoreTest, TheFileIsOneJsonObjectOfTexts) {
  SettingsStore store(folder.path());
  store.SetString("coins", "120");
  store.SetString("level", "4");
  EXPECT_EQ(nlohmann::json::parse(ReadText(file())),
            nlohmann::json({{"coins", "120"}, {"level", "4"}}));
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
}

TEST_F(SettingsStoreTest, CreatesAMissingFolder) {
  const auto nested = folder / "a" / "b";
  SettingsStore store(nested);
  store.SetString("k", "v");
  EXPECT_TRUE(std::filesystem::exists(nested / SettingsStore::kFileName));
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsSetAsideLoggedAndTheStoreStartsEmpty) {
  const std::string cases[] = {
      "{\"coins\": \"12",          // cut short
      "[\"coins\", \"12\"]",       // not an object
      "{\"coins\": 12}",           // not a text
      std::string("\x00\x01", 2),  // not JSON at all
  };
  for (const std::string& contents : cases) {
    SCOPED_TRACE(contents);
    Log::Clear();
    std::filesystem::remove(damaged());
    WriteText(file(), contents);

    SettingsStore store(folder.path());
    EXPECT_TRUE(store.entries().empty());
    EXPECT_EQ(ReadText(damaged()), contents);
    EXPECT_FALSE(std::filesystem::exists(file()));
    const auto log = Log::Entries().entries;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, LogLevel::Error);
    EXPECT_THAT(log[0].text, HasSubstr(file().string()));

    store.SetString("fresh", "start");
    EXPECT_EQ(SettingsStore(folder.path()).GetString("fresh"), "start");
    std::filesystem::remove(file());
  }
}

TEST_F(SettingsStoreTest, ALeftoverTemporaryFileDoesNotReplaceTheStore) {
  {
    SettingsStore store(folder.path());
    store.SetString("k", "old");
  }
  WriteText(folder / "prefs.json.tmp", "{\"k\": \"half writ");
  SettingsStore reopened(folder.path());
  EXPECT_EQ(reopened.GetString("k"), "old");
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
  EXPECT_TRUE(Log::Lines().lines.empty());
}

TEST_F(SettingsStoreTest, AFailedWriteThrowsAndLeavesTheEntriesAsTheyWere) {
  SettingsStore store(folder.path());
  store.SetString("k", "old");
  // A folder where the temporary file must go makes the write fail, even for root.
  std::filesystem::create_directories(folder / "prefs.json.tmp" / "blocker");

  EXPECT_THROW(store.SetString("k", "new"), std::system_error);
  EXPECT_THROW(store.DeleteKey("k"), std::system_error);
  EXPECT_EQ(store.GetString("k"), "old");
  EXPECT_EQ(SettingsStore(folder.path()).GetString("k"), "old");
}

TEST_F(SettingsStoreTest, TextsThatAreNotUtf8AreRefused) {
  SettingsStore store(folder.path());
  store.SetString("k", "old");
  EXPECT_THROW(store.SetString("k", "\xff\xfe"), std::invalid_argument);
  EXPECT_THROW(store.SetString("\xc3", "v"), std::invalid_argument);
  EXPECT_EQ(store.entries(), (std::map<std::string, std::string>{{"k", "old"}}));
}

TEST_F(SettingsStoreTest, AStoreWithoutAFolderKeepsEntriesInMemory) {
  SettingsStore store;
  store.SetString("k", "v");
  EXPECT_FALSE(store.persistent());
  EXPECT_EQ(store.GetString("k"), "v");
  store.DeleteKey("k");
  EXPECT_FALSE(store.HasKey("k"));
}
