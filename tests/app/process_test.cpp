/*
 * Runs the built game through the shell with its input and output in files, and compares what it
 * prints. Each run has to exit with zero, and none of the inputs holds a command to quit, so the
 * end of the input file is what stops it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Runs the real game headless under the driver with the given input lines; returns its stdout.
std::string RunGame(const std::string& input, const fs::path& settings) {
  // The process id keeps test programs running side by side out of each other's files. Calls
  // within one process share the name, which works because they run in turn and each removes the
  // folder when done.
  fs::path dir = fs::temp_directory_path() / ("farmday-proc-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path in = dir / "in.jsonl", out = dir / "out.jsonl";
  std::ofstream(in) << input;
  std::string cmd = std::string(FARMDAY_BINARY_DIR) + "/farmday --headless --drive --settings '" +
                    settings.string() + "' < '" + in.string() + "' > '" + out.string() +
                    "' 2>/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::stringstream s;
  s << std::ifstream(out).rdbuf();
  fs::remove_all(dir);
  return s.str();
}
}  // namespace

TEST(Process, AHeadlessRunIsRepeatable) {
  // The garbage line counts too: with the six commands it makes the seven answers expected below.
  const std::string input = R"({"cmd":"status"})"
                            "\n"
                            R"({"cmd":"advance","seconds":2.5})"
                            "\n"
                            R"({"cmd":"pointer","down":true})"
                            "\n"
                            R"({"cmd":"frames","count":10})"
                            "\n"
                            R"({"cmd":"find","tag":"Untagged"})"
                            "\n"
                            "garbage\n"
                            R"({"cmd":"status"})"
                            "\n";
  // Each run gets its own settings folder, emptied first, so neither starts from what the other or
  // an earlier test run saved.
  fs::path s1 = fs::temp_directory_path() / "farmday-repeat-1";
  fs::path s2 = fs::temp_directory_path() / "farmday-repeat-2";
  fs::remove_all(s1);
  fs::remove_all(s2);
  std::string first = RunGame(input, s1);
  std::string second = RunGame(input, s2);
  EXPECT_EQ(first, second);
  // One answer per command line, nothing else on standard output.
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 7);
  fs::remove_all(s1);
  fs::remove_all(s2);
}

TEST(Process, EndOfInputQuitsTheGame) {
  fs::path s = fs::temp_directory_path() / "farmday-eof";
  std::string out = RunGame(R"({"cmd":"status"})"
                            "\n",
                            s);
  EXPECT_NE(out.find("\"ok\":true"), std::string::npos);
  fs::remove_all(s);
}
