/*
 * Feeds command lines to ParseOptions and checks both outcomes. A refused value gives a non-zero
 * exit code and exactly one printed line, while an accepted one gives no code and fills the
 * AppOptions passed in. Values at the ends of the ranges are tried as well as values outside them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/AppOptions.h"

using app::AppOptions;
using app::ParseOptions;

namespace {

// Puts the program name in front, as a real argv has it. The pointers are collected after that
// insertion, because it moves the strings, and they stay valid for the call because args is this
// function's own copy.
std::optional<int> Parse(std::vector<std::string> args, AppOptions& out) {
  args.insert(args.begin(), "farmday");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), out);
}

struct Refused {
  std::vector<std::string> args;
  const char* shown;  // a part of the one line printed
};

}  // namespace

TEST(AppOptions, ValuesThatCannotWorkAreRefusedWithALineNamingTheOptionAndItsRange) {
  // Some rows sit just past an end: level 12 where 11 is the last, and seed 18446744073709551616,
  // one more than 64 unsigned bits can hold. Others are not plain numbers at all, such as 0.01x
  // with its trailing letter.
  const std::vector<Refused> cases = {
      {{"--frame-time", "nan"}, "--frame-time: must be a number from 0.0001 to 1"},
      {{"--frame-time", "-nan"}, "--frame-time"},
      {{"--frame-time", "inf"}, "--frame-time"},
      {{"--frame-time", "1e-9"}, "from 0.0001 to 1"},
      {{"--frame-time", "0"}, "--frame-time"},
      {{"--frame-time", "2"}, "--frame-time"},
      {{"--frame-time", "0.01x"}, "--frame-time"},
      {{"--after", "nan"}, "--after: must be a number from 0 to 3600"},
      {{"--after", "-1"}, "--after"},
      {{"--settings", ""}, "--settings: must name a folder"},
      {{"--window", "99999x720"}, "--window: each side must be from 64 to 16384"},
      {{"--window", "10x10"}, "--window"},
      {{"--level", "1e9"}, "--level"},
      {{"--level", "-1"}, "--level"},
      {{"--level", "12"}, "--level: Value 12 not in range 0 to 11"},
      {{"--seed", "-1"}, "--seed: must be a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "99999999999999999999"}, "--seed"},
      {{"--seed", "+5"}, "--seed"},
      {{"--store-page", "ftp://example.org/farmday"}, "--store-page: an http:// or https://"},
      {{"--privacy-policy", "file:///etc/passwd"}, "--privacy-policy"},
      {{"--privacy-policy", "https://example.org/a b"}, "without blanks"},
      {{"--store-page", "https://example.org/" + std::string(2100, 'x')}, "at most 2048"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    AppOptions options;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const auto code = Parse(c.args, options);
    // Both captures end before the first assertion, since a failed ASSERT leaves the test at once
    // and would leave the streams redirected.
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
    // The two streams are joined, so the line may be printed on either, but there can be only one
    // in total.
    const std::string shown = err + out;
    EXPECT_NE(shown.find(c.shown), std::string::npos) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << "one line: " << shown;
  }
}

TEST(AppOptions, ValuesInRangeAreTaken) {
  AppOptions options;
  // An empty optional means the program should carry on; even an exit code of 0 would fail this
  // check.
  EXPECT_FALSE(Parse(
      {"--frame-time", "0.0001", "--after", "3600", "--settings", "/tmp/x", "--window", "64x16384"},
      options));
  EXPECT_EQ(options.frameTime, 0.0001);
  EXPECT_EQ(options.screenshotAfter, 3600);
  EXPECT_EQ(options.settingsDir, "/tmp/x");
  EXPECT_EQ(options.windowHeight, 16384);
  AppOptions defaults;
  EXPECT_FALSE(Parse({"--frame-time", "1"}, defaults));
  EXPECT_EQ(defaults.frameTime, 1.0);
  EXPECT_TRUE(defaults.storePage.empty()) << "no store page unless one is given";
  AppOptions links;
  EXPECT_FALSE(Parse({"--store-page", "https://example.org/farmday", "--privacy-policy",
                      "http://example.org/privacy"},
                     links));
  EXPECT_EQ(links.storePage, "https://example.org/farmday");
  EXPECT_EQ(links.privacyPolicy, "http://example.org/privacy");
  AppOptions ends;
  // Both values are the largest allowed, so the ranges include their upper ends.
  EXPECT_FALSE(Parse({"--level", "11", "--seed", "18446744073709551615"}, ends));
  EXPECT_EQ(ends.level, 11) << "the last level of the catalogue";
  EXPECT_EQ(ends.seed, 18446744073709551615ull);
}
