// The real game against poisoned stores, options and command lines: it starts (or refuses with
// one line and a non-zero exit), and the player's readable progress survives.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <thread>

#include "tests/app/GameProcess.h"
#include "tests/engine/services/FileText.h"
#include "tests/engine/services/TempFolder.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Every line of output has to be JSON, a blank one included, because json::parse throws on
// anything else. Stray text on standard output therefore fails the calling test, and the size of
// the result is the number of lines the game printed.
std::vector<json> Answers(const std::string& out) {
  std::vector<json> answers;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
  return answers;
}

// The first frames restore the stored record; then the record and the store are asked for.
const std::string kAsk =
    "{\"cmd\":\"frames\",\"count\":3}\n{\"cmd\":\"record\"}\n{\"cmd\":\"prefs\"}\n";

// Starts the game with a stored record, asks for the record and the store, and checks it
// started and answered both.
struct StoredRecordRun {
  json record;
  json prefs;
  GameRun run;
};
// Writes the store file before the game is launched, so the process finds it at its first read.
// The settings folder must exist already and belongs to the caller, who can still look at the log
// in it after the run.
StoredRecordRun StartWith(const fs::path& settings, const std::string& prefsFile) {
  WriteText(settings / "prefs.json", prefsFile);
  StoredRecordRun result;
  result.run = RunGameProcess({"--headless", "--drive", "--settings", settings.string()}, kAsk);
  const auto answers = Answers(result.run.out);
  EXPECT_EQ(result.run.exitCode, 0) << result.run.err.substr(0, 2000);
  // kAsk sends three commands, so answers[0] belongs to the frames, answers[1] to the record and
  // answers[2] to the store. With any other count the indexes below could run past the vector, so
  // the function records a failure and returns with record and prefs still null.
  if (answers.size() != 3) {
    ADD_FAILURE() << "the game did not answer: " << result.run.out.substr(0, 200);
    return result;
  }
  result.record = answers[1]["record"];
  result.prefs = answers[2]["entries"];
  return result;
}

// The record is stored as a string inside the store's own JSON, and dump() escapes it. A broken
// record such as [[[[ thus still gives a well-formed prefs.json, which keeps this damage apart
// from that of a broken store file.
std::string StoreOf(const std::string& gameData) {
  return json{{"GameData", gameData}}.dump();
}

}  // namespace

TEST(Hardening, AStoredRecordThatCannotBeReadNeverStopsTheStartAndIsKeptAside) {
  // The first text is complete JSON whose unknown member x is nested 100000 deep. The second has
  // the same nesting in Coins, the third a number beyond the range of a double, and the fourth
  // opens arrays it never closes.
  const std::vector<std::string> records = {
      "{\"LevelCompleted\":5,\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
      "{\"Coins\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
      R"({"Coins":1e400})",
      "[[[[",
  };
  for (const std::string& text : records) {
    // Only the first 30 characters go into the trace, as two of the texts are over 200000 long.
    SCOPED_TRACE(text.substr(0, 30));
    // A new folder for each record keeps the numbering fresh, so a copy set aside is expected
    // under number 1 every time.
    TempFolder settings;
    const StoredRecordRun started = StartWith(settings.path(), StoreOf(text));
    // StartWith leaves prefs null when it has reported a wrong number of answers. Going on to the
    // next record avoids looking up keys in a null value.
    if (started.prefs.is_null()) continue;
    const bool wholeButDeep = text.starts_with("{\"LevelCompleted\":5");
    if (wholeButDeep) {
      EXPECT_EQ(started.record["LevelCompleted"], 5) << "an unknown member is ignored";
      EXPECT_FALSE(started.prefs.contains("GameData.damaged.1"));
    } else {
      // Comparing inside EXPECT_TRUE keeps a mismatch from printing both texts in full.
      EXPECT_TRUE(started.prefs["GameData.damaged.1"] == text) << "the copy is kept aside";
      EXPECT_NE(ReadText(settings / "farmday.log").find("Saved GameData is damaged"),
                std::string::npos);
    }
  }
}

TEST(Hardening, ThePlayersReadableProgressSurvivesADamagedMember) {
  TempFolder settings;
  // Two readable numbers come before a Coins value too large for a double and a Cash value that is
  // a string. The readable ones must come back from the record, while the text as a whole is kept
  // aside unchanged.
  const std::string text =
      R"({"LevelCompleted":5,"TotalScores":4000,"Coins":1e400,"Cash":"x","FirstTime":false})";
  StoredRecordRun first = StartWith(settings.path(), StoreOf(text));
  EXPECT_EQ(first.record["LevelCompleted"], 5);
  EXPECT_EQ(first.record["TotalScores"], 4000);
  EXPECT_TRUE(first.prefs["GameData.damaged.1"] == text);

  // The next start reads the copy the first one saved; the line that said why is in the
  // previous run's log.
  const GameRun second =
      RunGameProcess({"--headless", "--drive", "--settings", settings.path().string()}, kAsk);
  const auto answers = Answers(second.out);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[1]["record"]["LevelCompleted"], 5);
  EXPECT_EQ(answers[1]["record"]["TotalScores"], 4000);
  // The first run's store listed this entry; after a second start from the saved copy it must be
  // gone.
  EXPECT_FALSE(answers[2]["entries"].contains("GameData.damaged.1"));
  EXPECT_NE(ReadText(settings / "farmday.log.1").find("Saved GameData is damaged"),
            std::string::npos);
}

TEST(Hardening, ADamagedOrStrangeStoreFileIsSetAsideAndTheGameStarts) {
  // make receives the path of prefs.json and may put anything there, not just a file.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  // A plain open of a fifo for reading waits for a writer, and /dev/zero has no end, so a start
  // that simply read the path to its end would hang on either.
  const Case cases[] = {
      {"garbage", [](const fs::path& p) { WriteText(p, "\x01garbage"); }},
      {"deep", [](const fs::path& p) { WriteText(p, std::string(100000, '[')); }},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"folder", [](const fs::path& p) { fs::create_directories(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder settings;
    // A folder with something in it already holds the first name for a file set aside, and a
    // rename can't replace it. The game has to move on to the next number, which is why
    // prefs.json.bad.2 is looked for below.
    fs::create_directories(settings / "prefs.json.bad.1" / "in the way");
    c.make(settings / "prefs.json");
    const GameRun run =
        RunGameProcess({"--headless", "--drive", "--settings", settings.path().string()},
                       "{\"cmd\":\"prefs\"}\n", 30);
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    ASSERT_EQ(Answers(run.out).size(), 1u) << run.out;
    // symlink_status looks at the entry itself and doesn't follow it, so a link that was moved
    // aside counts as the link it is.
    EXPECT_NE(fs::symlink_status(settings / "prefs.json.bad.2").type(), fs::file_type::not_found);
    EXPECT_NE(ReadText(settings / "farmday.log").find("is damaged"), std::string::npos);
  }
}

TEST(Hardening, OptionsThatCannotWorkAreRefusedWithOneLine) {
  TempFolder settings;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--frame-time", "nan"},
                                             {"--frame-time", "1e-9"},
                                             {"--frame-time", "inf"},
                                             {"--settings", ""},
                                             {"--after", "nan"}}) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    std::vector<std::string> full = {"--headless", "--drive"};
    // The case about --settings brings its own empty value, so the usable folder is added only for
    // the other options.
    if (args[0] != "--settings") full.insert(full.end(), {"--settings", settings.path().string()});
    full.insert(full.end(), args.begin(), args.end());
    // The command would be answered if the driver ever got to it, so the empty output checked
    // below shows that the refusal came first.
    const GameRun run = RunGameProcess(full, "{\"cmd\":\"advance\",\"seconds\":1}\n", 30);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(args[0]), std::string::npos) << run.err;
  }
}

TEST(Hardening, AnOverlongDriverLineGetsAnErrorAndTheDriverGoesOn) {
  TempFolder settings;
  // The pad is 5 << 20, or 5242880, characters long. The line is otherwise valid JSON with a known
  // command, so its length is the one thing wrong with it.
  const std::string line = "{\"cmd\":\"status\",\"pad\":\"" + std::string(5 << 20, 'x') + "\"}\n";
  const GameRun run =
      RunGameProcess({"--headless", "--drive", "--settings", settings.path().string()},
                     line + "{\"cmd\":\"status\"}\n", 60);
  const auto answers = Answers(run.out);
  // The overlong line still gets one answer of its own, which keeps answers and commands in step.
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]["ok"], false);
  EXPECT_NE(answers[0]["error"].get<std::string>().find("longer than the limit"),
            std::string::npos);
  EXPECT_EQ(answers[1]["ok"], true);
}

TEST(Hardening, ASecondCopyOnTheSameFolderSaysSoAndExitsWithItsOwnCode) {
  TempFolder settings;
  // The first copy waits on its input, which this test holds open.
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  const std::string binary = std::string(FARMDAY_BINARY_DIR) + "/farmday";
  const pid_t first = ::fork();
  ASSERT_GE(first, 0);
  // The child reads its input from the pipe and closes its copy of the write end; if it kept that
  // open it would never see the end of input. If execl fails, _exit(127) leaves without running
  // the test program's exit handlers, and the status check at the end fails.
  if (first == 0) {
    ::dup2(input[0], 0);
    ::close(input[1]);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, 1);
    ::dup2(devNull, 2);
    ::execl(binary.c_str(), binary.c_str(), "--headless", "--drive", "--settings",
            settings.path().c_str(), "--pref", "owner=first", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  // The store file appearing is the sign that the first copy is up. Starting the second copy
  // earlier would leave it open which of the two got the folder.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fs::exists(settings / "prefs.json") && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(fs::exists(settings / "prefs.json"));
  // The first copy may go on writing to its log, so the last check compares only this many leading
  // characters.
  const std::string logBefore = ReadText(settings / "farmday.log");

  // The second copy asks for a different owner, so a write of its to the shared store would show
  // in the final check of that entry.
  const GameRun second = RunGameProcess(
      {"--headless", "--drive", "--settings", settings.path().string(), "--pref", "owner=second"},
      "{\"cmd\":\"status\"}\n", 30);
  EXPECT_EQ(second.exitCode, 75);
  EXPECT_TRUE(second.out.empty());
  EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
  EXPECT_NE(second.err.find("in use"), std::string::npos) << second.err;

  ::close(input[1]);  // the end of input quits the first copy
  int status = 0;
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(json::parse(ReadText(settings / "prefs.json"))["owner"], "first");
  EXPECT_FALSE(fs::exists(settings / "farmday.log.1")) << "the second copy rotated the log";
  EXPECT_EQ(ReadText(settings / "farmday.log").substr(0, logBefore.size()), logBefore);
}
