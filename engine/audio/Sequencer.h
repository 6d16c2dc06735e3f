#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

// Tunes written as a score: notes by name or MIDI number with lengths in beats, a tempo, and an
// instrument that turns one note into sound.
namespace engine::synth {

constexpr int kRest = -1;

struct Note {
  int midi = kRest;  // 69 is A4 (440 Hz); kRest is a pause
  double beats = 1.0;
  float velocity = 1.0f;  // 0..1, handed to the instrument
};

// "A4" -> 69, "C#5" -> 73, "Eb3" -> 51, "C-1" -> 0; throws std::invalid_argument.
int MidiNote(std::string_view name);
double MidiToHz(double midi);

// Whitespace-separated tokens NAME[:BEATS], where NAME is a note name, a MIDI number or "-" for a
// rest, and BEATS defaults to 1: "C4:0.5 E4:0.5 G4 -:2 60". Throws std::invalid_argument.
std::vector<Note> ParseNotes(std::string_view text);

// Sound of one note: its pitch, its length in seconds and its velocity. It may ring on past the
// length (a release tail); the sequencer mixes the tail over what follows.
using Instrument = std::function<Signal(double frequencyHz, double seconds, float velocity)>;

// A wave shaped by an envelope whose release starts when the note ends.
Instrument MakeInstrument(Wave wave, Adsr envelope, float amplitude = 0.5f);

struct Score {
  double tempoBpm = 120.0;
  std::vector<Note> notes{};
  // For a looping tune: tails that ring past the end continue at the start, so the loop is
  // seamless.
  bool wrapTail = false;
};

double ScoreSeconds(const Score& score);
// Exactly SampleCount(ScoreSeconds(score)) samples long; notes start back to back.
Signal Sequence(const Score& score, const Instrument& instrument);

}  // namespace engine::synth
