/*
 * Checks reading lines under a length limit, first with ReadBoundedLine alone and then through
 * LineReader, which is polled until ended() turns true. Next() may have nothing to give before the
 * end, so an empty result means asking again. A deadline of ten seconds turns a reader that never
 * ends into a failed count.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "app/LineReader.h"

using app::InputLine;
using app::LineReader;
using app::ReadBoundedLine;

TEST(ReadBoundedLine, KeepsLinesUpToTheLimitAndReadsPastLongerOnes) {
  // With a limit of 10, the ten a's still fit and the eleven b's are one too many.
  std::istringstream in("short\n" + std::string(10, 'a') + "\n" + std::string(11, 'b') +
                        "\nafter\n\nlast");
  // Each call takes the next line from the shared stream, so the calls must follow the order of
  // the input.
  const auto expect = [&](const std::string& text, bool tooLong) {
    const auto line = ReadBoundedLine(in, 10);
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->text, text);
    EXPECT_EQ(line->tooLong, tooLong);
  };
  expect("short", false);
  expect(std::string(10, 'a'), false);
  expect("", true);  // nothing of it is kept
  expect("after", false);
  expect("", false);
  expect("last", false);  // no newline at the end
  EXPECT_FALSE(ReadBoundedLine(in, 10).has_value());
}

TEST(LineReader, HandsOverBoundedLinesInOrderAndThenEnds) {
  std::istringstream in("one\n" + std::string(100, 'x') + "\ntwo\n");
  LineReader reader(in, 50);
  std::vector<InputLine> lines;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!reader.ended() && std::chrono::steady_clock::now() < deadline) {
    if (auto line = reader.Next())
      lines.push_back(*line);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].text, "one");
  EXPECT_TRUE(lines[1].tooLong);
  EXPECT_EQ(lines[2].text, "two");
}

TEST(LineReader, AFloodOfLinesWaitsForRoomInsteadOfPilingUp) {
  std::string flood;
  // Four times the queue's size can't fit at once, so the reader must still be unfinished after
  // the pause.
  const size_t count = LineReader::kQueuedLines * 4;
  for (size_t i = 0; i < count; ++i) flood += std::to_string(i) + "\n";
  std::istringstream in(flood);
  LineReader reader(in, 50);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(reader.ended()) << "the reader took the whole flood at once";
  size_t taken = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!reader.ended() && std::chrono::steady_clock::now() < deadline) {
    if (auto line = reader.Next()) {
      EXPECT_EQ(line->text, std::to_string(taken));
      ++taken;
    }
  }
  EXPECT_EQ(taken, count);
}
