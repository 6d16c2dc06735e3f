#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>
#include "engine/services/Image.h"
#include "tests/app/GameProcess.h"

namespace fs = std::filesystem;

// The game in a real window (under Xvfb when there is no display): --screenshot writes what the
// window shows, and the main menu's sky, logo and Play label are where they should be.
TEST(Window, ScreenshotShowsTheMainMenu) {
  fs::path dir = fs::temp_directory_path() / ("farmday-window-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path png = dir / "shot.png";
  // Mesa's drivers leave allocations behind when they unload at exit, with no stack to suppress
  // them by; the leak check of this windowed child is off (the headless runs keep theirs).
  std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + std::string(FARMDAY_SOURCE_DIR) +
                    "/tests/engine/render/with_display.sh " + FARMDAY_BINARY_DIR +
                    "/farmday --settings '" + dir.string() + "' --screenshot '" + png.string() +
                    "' --after 0.5 --pref 'GameData={\"PlayerName\":\"Ann\"}' 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  std::stringstream bytes;
  bytes << std::ifstream(png, std::ios::binary).rdbuf();
  std::string error;
  auto image = engine::DecodeImage(bytes.str(), 4096, &error);
  ASSERT_TRUE(image) << error;
  ASSERT_EQ(image->width, 1280);
  ASSERT_EQ(image->height, 720);
  auto pixel = [&](int x, int y) {
    const uint8_t* p = &image->rgba[(static_cast<size_t>(y) * image->width + x) * 4];
    return glm::ivec3(p[0], p[1], p[2]);
  };
  glm::ivec3 logo = pixel(400, 190);
  EXPECT_GT(logo.r, logo.g + 60) << "the red logo board above the middle";
  glm::ivec3 sky = pixel(40, 300);
  EXPECT_GT(sky.b, sky.r) << "sky behind the menu";
  int white = 0;  // the Play button's label, white text on green
  for (int y = 385; y < 415; ++y)
    for (int x = 590; x < 690; ++x)
      if (glm::all(glm::greaterThan(pixel(x, y), glm::ivec3(220)))) ++white;
  EXPECT_GT(white, 40);
  fs::remove_all(dir);
}

// In a window with a sound device, the menu music asked for by the first frame reaches the
// device although its samples are made, and the device opened, only after that frame: it waits,
// then plays, and nothing waits any more.
TEST(Window, TheMenuMusicAskedForByTheFirstFrameReachesTheDevice) {
  const fs::path dir =
      fs::temp_directory_path() / ("farmday-window-music-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string input = R"({"cmd":"sounds"})"
                      "\n";
  for (int i = 0; i < 60; ++i)
    input += R"({"cmd":"frames","count":5})"
             "\n"
             R"({"cmd":"sounds"})"
             "\n";
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);  // Mesa's drivers leave allocations at exit
  const std::string wrapper =
      std::string(FARMDAY_SOURCE_DIR) + "/tests/engine/render/with_display.sh";
  const GameRun run = RunGameProcess(
      {"--drive", "--settings", dir.string(), "--pref", R"(GameData={"PlayerName":"Ann"})"}, input,
      120, wrapper);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("ASAN_OPTIONS");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::istringstream answers(run.out);
  std::string line;
  std::vector<nlohmann::json> sounds;
  while (std::getline(answers, line)) {
    nlohmann::json answer = nlohmann::json::parse(line);
    if (answer.contains("device")) sounds.push_back(answer);
  }
  ASSERT_EQ(sounds.size(), 61u) << run.out;
  // Before the first frame the device is still to come, and the music already asked for.
  EXPECT_EQ(sounds[0]["device"]["state"], "opening");
  bool musicAsked = false;
  for (const auto& e : sounds[0]["events"])
    musicAsked = musicAsked || (e["op"] == "play" && e["clip"] == "MainMenuClip");
  EXPECT_TRUE(musicAsked) << sounds[0].dump();
  const auto playing = std::find_if(sounds.begin(), sounds.end(), [](const nlohmann::json& s) {
    return s["device"]["state"] == "open" && s["device"]["playing"].get<int>() >= 1 &&
           s["device"]["waiting"].get<int>() == 0;
  });
  ASSERT_NE(playing, sounds.end()) << sounds.back().dump();
  std::printf("the menu music reached the device within %d frames\n",
              int(playing - sounds.begin()) * 5);
  fs::remove_all(dir);
}
