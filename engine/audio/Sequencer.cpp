/*
 * Turns note text into a list of notes and renders a score into one signal. ParseNotes splits the
 * text at whitespace and reads each token as a rest, a MIDI number or a note name. Sequence then
 * walks the notes in order, has the instrument make each sound and adds it into a buffer sized
 * from the total beats. Bad names, lengths and tempos are reported as std::invalid_argument.
 */
#include "engine/audio/Sequencer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::synth {
namespace {

std::invalid_argument BadNote(std::string_view name, const char* why) {
  return std::invalid_argument("note \"" + std::string(name) + "\": " + why);
}

int SemitoneOfLetter(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      // Marks a character that is no note letter; MidiNote turns it into an error.
      return -1;
  }
}

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // The number must fill the whole text, so "4x" fails instead of being read as 4.
  return ec == std::errc() && ptr == end;
}

double SecondsPerBeat(const Score& score) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(score.tempoBpm > 0.0) || !std::isfinite(score.tempoBpm))
    throw std::invalid_argument("score: tempo must be a finite number of beats per minute > 0");
  return 60.0 / score.tempoBpm;
}

Note ParseToken(std::string_view token) {
  Note note;
  std::string_view name = token;
  if (size_t colon = token.find(':'); colon != std::string_view::npos) {
    name = token.substr(0, colon);
    if (!ParseNumber(token.substr(colon + 1), note.beats) || !(note.beats > 0.0))
      throw BadNote(token, "the length after ':' must be a number of beats > 0");
  }
  // A rest keeps the default kRest pitch and any length read above.
  if (name == "-") return note;
  int midi = 0;
  // A plain number is tried first. "-1" is read as a number and refused by the range check below,
  // so it cannot pass for kRest.
  note.midi = ParseNumber(name, midi) ? midi : MidiNote(name);
  if (note.midi < 0 || note.midi > 127) throw BadNote(token, "MIDI number must be within 0..127");
  return note;
}

}  // namespace

int MidiNote(std::string_view name) {
  if (name.empty()) throw BadNote(name, "empty name");
  int semitone = SemitoneOfLetter(name[0]);
  if (semitone < 0) throw BadNote(name, "must start with a letter A to G");
  size_t at = 1;
  if (at < name.size() && name[at] == '#') {
    ++semitone;
    ++at;
  } else if (at < name.size() && name[at] == 'b') {
    --semitone;
    ++at;
  }
  int octave = 0;
  if (!ParseNumber(name.substr(at), octave)) throw BadNote(name, "needs an octave number");
  // "Eb3" gives E = 4, lowered to 3, and (3 + 1) * 12 + 3 = 51. "Cb4" gives -1 + 60 = 59, the B
  // below.
  int midi = (octave + 1) * 12 + semitone;
  if (midi < 0 || midi > 127) throw BadNote(name, "lies outside the MIDI range");
  return midi;
}

double MidiToHz(double midi) {
  // Twelve semitones double the frequency: 81 gives 880 Hz.
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::vector<Note> ParseNotes(std::string_view text) {
  std::vector<Note> notes;
  size_t at = 0;
  while (at < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    notes.push_back(ParseToken(text.substr(at, end - at)));
    at = end;
  }
  return notes;
}

Instrument MakeInstrument(Wave wave, Adsr envelope, float amplitude) {
  // The wave, envelope and amplitude are captured by value, so the instrument can outlive this
  // call.
  return [=](double frequencyHz, double seconds, float velocity) {
    // The release follows the note instead of eating into it.
    Signal sound = Tone(wave, frequencyHz, seconds + envelope.release, amplitude * velocity);
    return ApplyEnvelope(std::move(sound), envelope);
  };
}

double ScoreSeconds(const Score& score) {
  double beats = 0.0;
  for (const Note& note : score.notes) beats += note.beats;
  return beats * SecondsPerBeat(score);
}

Signal Sequence(const Score& score, const Instrument& instrument) {
  const double secondsPerBeat = SecondsPerBeat(score);
  Signal out(SampleCount(ScoreSeconds(score)), 0.0f);
  double beat = 0.0;
  for (const Note& note : score.notes) {
    // Scores can be built without ParseNotes, so lengths are checked here as well, for rests too.
    if (!(note.beats > 0.0)) throw std::invalid_argument("score: every note needs a length > 0");
    // Onsets come from the running beat count so rounding never drifts along the tune.
    const size_t start = SampleCount(beat * secondsPerBeat);
    beat += note.beats;
    if (note.midi == kRest) continue;
    Signal sound = instrument(MidiToHz(note.midi), note.beats * secondsPerBeat, note.velocity);
    for (size_t i = 0; i < sound.size(); ++i) {
      size_t at = start + i;
      if (at >= out.size()) {
        // Without wrapTail, whatever rings past the end is cut off.
        if (!score.wrapTail || out.empty()) break;
        // In a buffer of 1000 samples, position 1030 lands on 30; a tail longer than the whole
        // tune goes round more than once.
        at %= out.size();
      }
      // Added, not assigned, so a release tail mixes with the notes that follow it.
      out[at] += sound[i];
    }
  }
  return out;
}

}  // namespace engine::synth
