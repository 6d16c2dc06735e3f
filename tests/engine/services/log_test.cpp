/*
 * Drives the static Log interface and checks its three outputs: captured entries, standard error
 * and a file. Captured lines are read in pages: the caller passes the index to start from and gets
 * back the index to continue with. Since the log is shared by the whole process, the fixture
 * empties it and turns the echo off before a test, and closes the file and restores the echo
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

#include "FileText.h"
#include "TempFolder.h"
#include "engine/services/Log.h"

using engine::Log;
using engine::LogLevel;
using ::testing::ElementsAre;

namespace {
struct LogTest : ::testing::Test {
  void SetUp() override {
    Log::Clear();
    Log::SetEchoToStderr(false);
  }
  void TearDown() override {
    Log::CloseFile();
    Log::SetEchoToStderr(true);
    Log::Clear();
  }
};
}  // namespace

TEST_F(LogTest, CapturesExactTextsInOrderWithTheirLevels) {
  Log::Info("Loading level 3");
  Log::Warning("  spaced  ");
  Log::Error("");
  Log::Info("a \"quoted\" line\twith a tab");

  EXPECT_THAT(Log::Lines().lines,
              ElementsAre("Loading level 3", "  spaced  ", "", "a \"quoted\" line\twith a tab"));
  const auto entries = Log::Entries().entries;
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].level, LogLevel::Info);
  EXPECT_EQ(entries[1].level, LogLevel::Warning);
  EXPECT_EQ(entries[2].level, LogLevel::Error);
}

TEST_F(LogTest, PagesFromAnIndex) {
  for (const char* text : {"one", "two", "three"}) Log::Info(text);

  struct Case {
    size_t since;
    std::vector<std::string> lines;
  };
  // An index equal to the count, 3, or past it, 10, gives an empty page whose next is still 3, so
  // a reader that asked too far gets a usable index back.
  for (const Case& c :
       {Case{0, {"one", "two", "three"}}, Case{2, {"three"}}, Case{3, {}}, Case{10, {}}}) {
    const auto page = Log::Lines(c.since);
    EXPECT_EQ(page.lines, c.lines) << "since " << c.since;
    EXPECT_EQ(page.next, 3u) << "since " << c.since;
  }

  const size_t next = Log::Lines().next;
  Log::Info("four");
  EXPECT_THAT(Log::Lines(next).lines, ElementsAre("four"));
}

TEST_F(LogTest, ClearRestartsTheIndices) {
  Log::Info("old");
  Log::Clear();
  Log::Info("new");
  const auto page = Log::Lines();
  EXPECT_THAT(page.lines, ElementsAre("new"));
  EXPECT_EQ(page.next, 1u);
}

TEST_F(LogTest, DropsTheOldestBeyondTheLimitButKeepsCounting) {
  for (size_t i = 0; i <= Log::kCaptureLimit; ++i) Log::Info("line " + std::to_string(i));

  const auto all = Log::Lines(0);
  EXPECT_EQ(all.lines.size(), Log::kCaptureLimit);
  EXPECT_EQ(all.lines.front(), "line 1");
  // next counts the dropped line too. Indices stay tied to their lines: the last line keeps index
  // kCaptureLimit although it sits at position kCaptureLimit - 1 of the page.
  EXPECT_EQ(all.next, Log::kCaptureLimit + 1);
  EXPECT_THAT(Log::Lines(Log::kCaptureLimit).lines,
              ElementsAre("line " + std::to_string(Log::kCaptureLimit)));
}

TEST_F(LogTest, LinesFromManyThreadsAreAllKeptWholeAndInEachThreadsOrder) {
  constexpr int kThreads = 8;
  constexpr int kLinesEach = 2000;
  std::vector<std::thread> writers;
  for (int t = 0; t < kThreads; ++t)
    writers.emplace_back([t] {
      for (int i = 0; i < kLinesEach; ++i) Log::Info(std::to_string(t) + ":" + std::to_string(i));
    });
  for (auto& w : writers) w.join();

  const auto lines = Log::Lines().lines;
  // 8 * 2000 = 16000 lines must fit within Log::kCaptureLimit, or the oldest would be dropped and
  // this count would fail.
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLinesEach));
  // Threads may interleave freely, so one counter per thread is kept: "3:1" must follow "3:0",
  // with lines of other threads allowed between them.
  std::vector<int> nextExpected(kThreads, 0);
  for (const auto& line : lines) {
    const auto colon = line.find(':');
    ASSERT_NE(colon, std::string::npos) << line;
    const int thread = std::stoi(line.substr(0, colon));
    EXPECT_EQ(std::stoi(line.substr(colon + 1)), nextExpected[thread]++) << line;
  }
}

TEST_F(LogTest, FileAndStandardErrorGetPrefixedLines) {
  TempFolder folder;
  ASSERT_TRUE(Log::OpenFile(folder / "game.log"));
  Log::SetEchoToStderr(true);
  ::testing::internal::CaptureStderr();
  Log::Info("hello");
  Log::Error("broken");
  // The capture ends before "after close" is logged, so that line's echo is not part of err.
  const std::string err = ::testing::internal::GetCapturedStderr();
  Log::CloseFile();
  Log::Info("after close");

  EXPECT_EQ(err, "[info] hello\n[error] broken\n");
  EXPECT_EQ(ReadText(folder / "game.log"), "[info] hello\n[error] broken\n");
}

TEST_F(LogTest, EchoCanBeSwitchedOff) {
  ::testing::internal::CaptureStderr();
  Log::Warning("quiet");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(Log::Lines().lines, ElementsAre("quiet"));
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsReportedAsAnError) {
  TempFolder folder;
  EXPECT_FALSE(Log::OpenFile(folder / "missing-folder" / "game.log"));
  const auto entries = Log::Entries().entries;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, LogLevel::Error);
  EXPECT_THAT(entries[0].text, ::testing::HasSubstr("missing-folder"));
}

TEST_F(LogTest, OpeningKeepsTheLastFewLogsNewestNumberedHighest) {
  TempFolder folder;
  const auto path = folder / "game.log";
  // Run 2 moves run 1's log to .1, and so on; run 5 moves run 4's to .4 and, with three kept,
  // removes .1. Numbers are not shifted, so suffix and run agree here.
  for (int run = 1; run <= 5; ++run) {
    ASSERT_TRUE(Log::OpenFile(path, 3));
    Log::Info("run " + std::to_string(run));
    Log::CloseFile();
  }
  EXPECT_EQ(ReadText(path), "[info] run 5\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "game.log.1"));
  EXPECT_EQ(ReadText(folder / "game.log.2"), "[info] run 2\n");
  EXPECT_EQ(ReadText(folder / "game.log.3"), "[info] run 3\n");
  EXPECT_EQ(ReadText(folder / "game.log.4"), "[info] run 4\n");
}

TEST_F(LogTest, OnlyARegularFileIsOpenedAndAFifoNeverBlocks) {
  TempFolder folder;
  const auto fifo = folder / "game.log";
  // Opening a FIFO for writing without a reader normally waits, so a plain open would hang the
  // test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_FALSE(Log::OpenFile(fifo, 3));
  const auto entries = Log::Entries().entries;
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_THAT(entries[0].text, ::testing::HasSubstr(fifo.string()));
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
}
