/*
 * Gives audio tests a live scene with two sources on one object, and helpers to make clips, let
 * real time pass and read back the audio events. The constructor makes the scene active and runs a
 * frame, so a test starts with working sources. Mark is taken before an action and handed to
 * OpsSince after it, which then lists just the events in between.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

// A live scene with one object carrying a music and an effects source, as the sound manager has.
class AudioFixture : public ::testing::Test {
 public:
  static engine::AudioClipPtr Clip(const std::string& name, double seconds) {
    return std::make_shared<const engine::AudioClip>(
        name, 44100, 1, std::vector<int16_t>(static_cast<size_t>(std::lround(seconds * 44100))));
  }

 protected:
  explicit AudioFixture(engine::RuntimeOptions options = {}) : rt(options) {
    auto scene = std::make_unique<engine::Scene>("Fixture");
    engine::GameObject& o = scene->Create("SoundManager");
    // Effects is added before music, and disabling or destroying the owner reports them in that
    // order.
    effects = &o.AddComponent<engine::AudioSource>();
    effects->channel = "effects";
    music = &o.AddComponent<engine::AudioSource>();
    music->channel = "music";
    owner = &o;
    rt.SetActiveScene(std::move(scene));
    rt.RunFrame();
  }

  engine::AudioSystem& audio() { return rt.service<engine::AudioSystem>(); }

  // Real time, frame by frame (1/60 s each headless).
  void RunFor(double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) rt.RunFrame();
  }

  // Each entry reads "channel op clip"; without a clip it ends in a space, as in "effects stop ".
  std::vector<std::string> OpsSince(size_t since) {
    std::vector<std::string> out;
    for (const auto& e : audio().events(since).events)
      out.push_back(e.channel + " " + e.op + " " + e.clip);
    return out;
  }
  size_t Mark() { return audio().events(0).next; }

  engine::Runtime rt;
  engine::GameObject* owner = nullptr;
  engine::AudioSource* music = nullptr;
  engine::AudioSource* effects = nullptr;
};
