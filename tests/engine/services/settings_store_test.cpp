/*
 * Exercises SettingsStore against real files in a temporary folder. A store loads prefs.json when
 * constructed, writes it through prefs.json.tmp on a change, and holds the folder until it is
 * destroyed, which is why tests close one store in an inner scope before opening the next. A file
 * that cannot be read in full is normally moved to a numbered .bad name, the texts that can be
 * recovered are kept, and one error is logged. Refused or failed changes throw and leave both the
 * entries and the file as they were.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <memory>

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
  std::filesystem::path damaged(int n = 1) const {
    return folder / ("prefs.json.bad." + std::to_string(n));
  }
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

TEST_F(SettingsStoreTest, AnUnreadableFileIsSetAsideLoggedOnceAndTheStoreStartsEmpty) {
  // The explicit length 2 keeps the zero byte, at which a plain C string would end. In the last
  // case the value alone fills kMaxFileBytes, and the 8 bytes around it push the file over the
  // limit.
  const std::string cases[] = {
      "{\"coins\": \"12",          // cut short
      "[\"coins\", \"12\"]",       // not an object
      std::string("\x00\x01", 2),  // not JSON at all
      "{\"coins\": 1e400}",        // a number out of range
      "{\"a\":" + std::string(100000, '[') + "1" + std::string(100000, ']') + "}",  // too deep
      "{\"k\":\"" + std::string(SettingsStore::kMaxFileBytes, 'x') + "\"}",         // too big
  };
  for (const std::string& contents : cases) {
    SCOPED_TRACE(contents.substr(0, 40));
    Log::Clear();
    // Frees the name, so that this case's copy gets number 1 again; a taken name would be skipped.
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
    EXPECT_THAT(log[0].text, HasSubstr(damaged().string()));
    // Two paths and a reason fit in this; a message quoting the contents, over 200000 bytes in one
    // case, would not.
    EXPECT_LT(log[0].text.size(), 400u);

    store.SetString("fresh", "start");
    EXPECT_EQ(store.GetString("fresh"), "start");
    std::filesystem::remove(file());
  }
}

TEST_F(SettingsStoreTest, TheTextsOfAPartlyDamagedFileAreKept) {
  // GameData is a text that itself holds JSON: one level of escapes comes off and the rest stays
  // text. The number and the nested array are the two values that are not texts.
  WriteText(file(),
            R"({"GameData":"{\"LevelCompleted\":5}","coins":12,"deep":[[[]]],"name":"Ada"})");
  {
    SettingsStore store(folder.path());
    EXPECT_EQ(store.entries(), (std::map<std::string, std::string>{
                                   {"GameData", R"({"LevelCompleted":5})"}, {"name", "Ada"}}));
    EXPECT_THAT(ReadText(damaged()), HasSubstr("\"coins\":12"));
    ASSERT_EQ(Log::Entries().entries.size(), 1u);
    EXPECT_THAT(Log::Entries().entries[0].text, HasSubstr("2 values are not texts"));
  }
  // The kept texts are on disk at once, not only after the next change.
  Log::Clear();
  // With no log line on this second opening, the rewritten file is known to hold texts only.
  EXPECT_EQ(SettingsStore(folder.path()).GetString("name"), "Ada");
  EXPECT_TRUE(Log::Lines().lines.empty());
}

// One entry that nests too deep, holds a number out of range or is not UTF-8 must not cost the
// player's record next to it.
TEST_F(SettingsStoreTest, TextsNextToAnEntryTooDeepOutOfRangeOrNotUtf8AreKept) {
  const std::string record = R"("GameData":"{\"LevelCompleted\":5}")";
  // The record comes before, after or between the damaged entries, so keeping it cannot depend on
  // its place. The escapes cover a lone high surrogate, a lone low one and a high one followed by
  // "A"; the raw bytes cover a code point just above U+10FFFF and a three-byte sequence cut after
  // two.
  const std::string cases[] = {
      "{" + record + ",\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
      "{\"a\":" +
          [] {
            std::string deep = "1";
            // Each pass wraps the text once more: two passes give {"k":{"k":1}}. The braces
            // balance, so the record after them is still a member of the outer object.
            for (int i = 0; i < 70; ++i) deep = "{\"k\":" + deep + "}";
            return deep;
          }() +
          "," + record + "}",
      "{" + record + ",\"coins\":1e400}",
      "{\"coins\":-1e400," + record + ",\"n\":[1e999]}",
      "{\"name\":\"Ada\xff\"," + record + "}",
      "{\"a\":\"\\ud800\"," + record + ",\"b\":\"x\\udc00\",\"c\":\"\\ud83d\\u0041\"}",
      "{" + record + ",\"name\":\"\xf4\x90\x80\x80\",\"lone\":\"\xe2\x82\"}",
  };
  for (const std::string& contents : cases) {
    SCOPED_TRACE(contents.substr(0, 60));
    Log::Clear();
    for (int n = 1; n <= 5; ++n) std::filesystem::remove(damaged(n));
    WriteText(file(), contents);
    {
      SettingsStore store(folder.path());
      EXPECT_EQ(store.entries(),
                (std::map<std::string, std::string>{{"GameData", R"({"LevelCompleted":5})"}}));
      EXPECT_EQ(ReadText(damaged()), contents);
      ASSERT_EQ(Log::Entries().entries.size(), 1u);
      EXPECT_THAT(Log::Entries().entries[0].text, HasSubstr("values are not texts"));
    }
    EXPECT_EQ(SettingsStore(folder.path()).GetString("GameData"), R"({"LevelCompleted":5})");
    std::filesystem::remove(file());
  }
}

TEST_F(SettingsStoreTest, ThingsThatAreNotRegularFilesAreDamagedStoresAndNeverBlock) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      {"fifo", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"folder", [](const auto& p) { std::filesystem::create_directories(p / "inside"); }},
      {"device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"dangling link", [](const auto& p) { std::filesystem::create_symlink("/nowhere/x", p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::Clear();
    // remove_all, because the folder case leaves a copy that is not empty, which plain remove
    // refuses.
    std::filesystem::remove_all(damaged());
    c.make(file());

    SettingsStore store(folder.path());  // a FIFO would hang a plain open here
    EXPECT_TRUE(store.entries().empty());
    // symlink_status looks at the link itself. status would follow the dangling link and report
    // not_found even if it had been left in place.
    EXPECT_EQ(std::filesystem::symlink_status(file()).type(),
              std::filesystem::file_type::not_found);
    EXPECT_NE(std::filesystem::symlink_status(damaged()).type(),
              std::filesystem::file_type::not_found);
    ASSERT_EQ(Log::Entries().entries.size(), 1u);
    store.SetString("k", "v");
    EXPECT_TRUE(std::filesystem::is_regular_file(file()));
    std::filesystem::remove(file());
  }
}

TEST_F(SettingsStoreTest, SeveralDamagedCopiesInARowAreEachKeptUpToALimit) {
  const size_t rounds = SettingsStore::kDamagedCopiesKept + 2;
  for (size_t i = 1; i <= rounds; ++i) {
    WriteText(file(), "damaged " + std::to_string(i));
    SettingsStore store(folder.path());
  }
  for (size_t n = 1; n <= rounds; ++n) {
    SCOPED_TRACE(n);
    // rounds - kDamagedCopiesKept is 2, so this holds from n = 3 on. Numbers go on rising; those
    // of removed copies are not used again.
    const bool kept = n > rounds - SettingsStore::kDamagedCopiesKept;
    EXPECT_EQ(std::filesystem::exists(damaged(static_cast<int>(n))), kept);
    if (kept) {
      EXPECT_EQ(ReadText(damaged(static_cast<int>(n))), "damaged " + std::to_string(n));
    }
  }
}

TEST_F(SettingsStoreTest, ABackupNameThatIsTakenIsSkipped) {
  // Numbers 1 and 2 are taken, one by a folder and one by a file, so the new copy must become 3
  // and leave both alone.
  std::filesystem::create_directories(damaged(1) / "someone's folder");
  WriteText(damaged(2), "an earlier damaged copy");
  WriteText(file(), "not json");

  SettingsStore store(folder.path());
  EXPECT_EQ(ReadText(damaged(3)), "not json");
  EXPECT_EQ(ReadText(damaged(2)), "an earlier damaged copy");
  EXPECT_TRUE(std::filesystem::exists(damaged(1) / "someone's folder"));
  store.SetString("k", "v");
  EXPECT_EQ(store.GetString("k"), "v");
}

TEST_F(SettingsStoreTest, ADamagedFileThatCannotBeSetAsideIsNeverOverwritten) {
  // A folder whose path leaves room for "prefs.json" but not for "prefs.json.bad.1" makes the
  // move fail, even for root.
  std::filesystem::path deep = folder.path();
  // PATH_MAX includes the ending zero byte. Where it is 4096, wanted is 4096 - 1 - 15 = 4080:
  // "/prefs.json" gives 4091 and "/prefs.json.tmp" 4095, which fit, but "/prefs.json.bad.1" gives
  // 4097, over the 4095 allowed. So it is the move that fails, not the writing of a temporary
  // file.
  const size_t wanted = PATH_MAX - 1 - std::string("/prefs.json.bad").size();
  while (deep.string().size() + 201 < wanted) deep /= std::string(200, 'd');
  // The loop stops with at most 201 characters to go, so this last name, less one for the
  // separator, has at most 200 and stays within the usual limit of 255 for a name.
  deep /= std::string(wanted - deep.string().size() - 1, 'e');
  std::filesystem::create_directories(deep);
  WriteText(deep / "prefs.json", R"({"GameData":"5","bad":1})");
  {
    SettingsStore store(deep);
    EXPECT_EQ(store.GetString("GameData"), "5");
    // The file on disk still holds the one copy of the "bad" entry, so saving over it is refused
    // and the entry in memory stays at "5".
    EXPECT_THROW(store.SetString("GameData", "6"), std::runtime_error);
    EXPECT_EQ(store.GetString("GameData"), "5");
    ASSERT_EQ(Log::Entries().entries.size(), 1u);
    EXPECT_THAT(Log::Entries().entries[0].text, HasSubstr("cannot be set aside"));
  }
  EXPECT_EQ(ReadText(deep / "prefs.json"), R"({"GameData":"5","bad":1})");
}

TEST_F(SettingsStoreTest, OneFolderHoldsOneStoreAtATime) {
  auto first = std::make_unique<SettingsStore>(folder.path());
  first->SetString("k", "first");
  EXPECT_THROW(SettingsStore second(folder.path()), engine::FolderInUse);
  EXPECT_EQ(ReadText(file()).find("second"), std::string::npos);
  first.reset();
  SettingsStore second(folder.path());
  EXPECT_EQ(second.GetString("k"), "first");
}

TEST_F(SettingsStoreTest, AStoreNeverGrowsPastWhatItWouldReadBack) {
  SettingsStore store(folder.path());
  store.SetString("k", "small");
  // The value alone is as long as the largest file that can be read, and key, quotes and braces
  // come on top. The entry is refused before it can spoil the file on disk.
  EXPECT_THROW(store.SetString("big", std::string(SettingsStore::kMaxFileBytes, 'x')),
               std::length_error);
  EXPECT_FALSE(store.HasKey("big"));
  EXPECT_EQ(nlohmann::json::parse(ReadText(file())), nlohmann::json({{"k", "small"}}));
}

TEST_F(SettingsStoreTest, ALeftoverTemporaryFileDoesNotReplaceTheStore) {
  {
    SettingsStore store(folder.path());
    store.SetString("k", "old");
  }
  // What a writer stopped halfway would leave. Opening removes it without a log line, because
  // prefs.json itself is complete.
  WriteText(folder / "prefs.json.tmp", "{\"k\": \"half writ");
  SettingsStore reopened(folder.path());
  EXPECT_EQ(reopened.GetString("k"), "old");
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
  EXPECT_TRUE(Log::Lines().lines.empty());
}

TEST_F(SettingsStoreTest, AFolderAtTheTemporaryNameIsMovedAsideAndWritesGoOn) {
  WriteText(file(), R"({"k":"old"})");
  // Made before the store opens, so opening finds it and moves it to its own .bad.1 name. In the
  // next test the folder appears after opening and blocks the write instead.
  std::filesystem::create_directories(folder / "prefs.json.tmp" / "inside");
  {
    SettingsStore store(folder.path());
    EXPECT_EQ(store.GetString("k"), "old");
    store.SetString("k", "new");
    ASSERT_EQ(Log::Entries().entries.size(), 1u);
    EXPECT_THAT(Log::Entries().entries[0].text, HasSubstr("prefs.json.tmp.bad.1"));
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "prefs.json.tmp.bad.1" / "inside"));
  EXPECT_EQ(SettingsStore(folder.path()).GetString("k"), "new");
}

TEST_F(SettingsStoreTest, AFailedWriteThrowsAndLeavesTheEntriesAsTheyWere) {
  SettingsStore store(folder.path());
  store.SetString("k", "old");
  // A folder where the temporary file must go makes the write fail, even for root.
  std::filesystem::create_directories(folder / "prefs.json.tmp" / "blocker");

  EXPECT_THROW(store.SetString("k", "new"), std::system_error);
  // A failed delete must bring the key back in memory, or the store would disagree with its file.
  EXPECT_THROW(store.DeleteKey("k"), std::system_error);
  EXPECT_EQ(store.GetString("k"), "old");
  EXPECT_EQ(nlohmann::json::parse(ReadText(file())), nlohmann::json({{"k", "old"}}));
}

TEST_F(SettingsStoreTest, TextsThatAreNotUtf8AreRefused) {
  SettingsStore store(folder.path());
  store.SetString("k", "old");
  // 0xff cannot occur in UTF-8, and 0xc3 announces a second byte that is missing. The check covers
  // keys as well as values.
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
