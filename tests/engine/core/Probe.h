/*
 * Writes entries such as "p:Update" to a list owned by the test, so the order of lifecycle calls
 * can be compared across components. Two counters serve tests that need just a number.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

// Records the calls it receives into a shared journal, so tests can check their order.
class Probe : public engine::Component {
  ENGINE_COMPONENT(Probe)
 public:
  explicit Probe(std::vector<std::string>* journal, std::string label = "p")
      : journal_(journal), label_(std::move(label)) {}
  int updates = 0;
  int starts = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override {
    ++starts;
    Note("Start");
  }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal_->push_back(label_ + ":" + what); }
  // Not owned. It has to outlive the component, since OnDestroy writes to it as well.
  std::vector<std::string>* journal_;
  std::string label_;
};
