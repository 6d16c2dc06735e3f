/*
 * Gives audio tests a runtime they can step frame by frame and a way to read back what the audio
 * system was asked to do. A test takes a Mark, acts, and compares OpsSince that mark with the
 * expected list, so earlier events do not count.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/services/Settings.h"

// A runtime with an empty live scene, the recorded audio events and the settings store.
class SoundFixture : public ::testing::Test {
 public:
  static engine::AudioClipPtr Clip(const std::string& name, double seconds = 1.0) {
    // The samples are all zero and their number is rounded: 0.1 s gives 4410.
    return std::make_shared<const engine::AudioClip>(
        name, 44100, 1, std::vector<int16_t>(static_cast<size_t>(std::lround(seconds * 44100))));
  }

 protected:
  SoundFixture() {
    rt.scenes().Register("Menu", [](engine::Scene& scene) { scene.Create("Canvas"); });
    rt.scenes().Register("GamePlay", [](engine::Scene& scene) { scene.Create("Ground"); });
  }

  engine::SettingsStore& settings() { return rt.service<engine::Settings>().store(); }
  engine::AudioSystem& audio() { return rt.service<engine::AudioSystem>(); }

  void RunFor(double seconds) {
    // Sixty frames count as one second, so 0.5 runs 30 frames.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) rt.RunFrame();
  }

  size_t Mark() { return audio().events(0).next; }
  // "channel op clip" for every event since the mark.
  std::vector<std::string> OpsSince(size_t since) {
    std::vector<std::string> out;
    for (const auto& e : audio().events(since).events)
      out.push_back(e.channel + " " + e.op + " " + e.clip);
    return out;
  }

  engine::Runtime rt;
};

using Ops = std::vector<std::string>;
