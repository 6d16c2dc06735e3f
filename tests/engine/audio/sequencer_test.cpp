/*
 * Checks the path from note text to rendered tune: names become MIDI numbers, numbers become
 * pitches, ParseNotes builds the note list, and Sequence calls an instrument for the notes and
 * lays the results into their time slots. An instrument is a function of pitch, length and
 * velocity, so most render checks pass in a fake one whose constant level shows which note is
 * sounding. Bad names, tokens and tempos must throw std::invalid_argument.
 */
#include "engine/audio/Sequencer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/audio/SignalMeasures.h"

namespace synth = engine::synth;
using synth::Note;
using synth::Score;
using synth::Signal;

namespace {

// A steady level that names the pitch, for exactly the note's length.
Signal PitchLevel(double hz, double seconds, float velocity) {
  // A4 at velocity 1 gives 0.44 and at velocity 0.5 gives 0.22, so one sample is enough to tell
  // both.
  return Signal(synth::SampleCount(seconds), static_cast<float>(velocity * hz / 1000.0));
}

TEST(SequencerNames, NoteNamesGiveMidiNumbers) {
  struct Case {
    const char* name;
    int midi;
  };
  // Octaves start at C and C-1 is 0, so C4 is (4 + 1) * 12 = 60. G9 is the top of the range at
  // 127.
  for (const Case& c :
       {Case{"A4", 69}, Case{"C4", 60}, Case{"c4", 60}, Case{"C#5", 73}, Case{"Eb3", 51},
        Case{"Bb2", 46}, Case{"B3", 59}, Case{"C-1", 0}, Case{"G9", 127}}) {
    EXPECT_EQ(synth::MidiNote(c.name), c.midi) << c.name;
  }
  // G#9 would be 128 and Cb-1 would be -1, one step outside the range at either end.
  for (const char* bad : {"", "H4", "C", "C#", "G#9", "Cb-1", "A4x"})
    EXPECT_THROW(synth::MidiNote(bad), std::invalid_argument) << bad;
}

TEST(SequencerNames, MidiNumbersGiveEqualTemperedPitches) {
  EXPECT_DOUBLE_EQ(synth::MidiToHz(69), 440.0);
  EXPECT_DOUBLE_EQ(synth::MidiToHz(81), 880.0);
  EXPECT_DOUBLE_EQ(synth::MidiToHz(57), 220.0);
  EXPECT_NEAR(synth::MidiToHz(60), 261.626, 1e-3);
}

TEST(SequencerParse, ReadsNamesNumbersRestsAndLengths) {
  // Spaces, tabs and newlines all separate tokens, a missing length means one beat, and a bare
  // number is taken as a MIDI note.
  std::vector<Note> notes = synth::ParseNotes("  C4:0.5 E4\n-:2\t60:1.5 ");
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].midi, 60);
  EXPECT_DOUBLE_EQ(notes[0].beats, 0.5);
  EXPECT_EQ(notes[1].midi, 64);
  EXPECT_DOUBLE_EQ(notes[1].beats, 1.0);
  EXPECT_EQ(notes[2].midi, synth::kRest);
  EXPECT_DOUBLE_EQ(notes[2].beats, 2.0);
  EXPECT_EQ(notes[3].midi, 60);
  EXPECT_DOUBLE_EQ(notes[3].beats, 1.5);
  EXPECT_TRUE(synth::ParseNotes(" \n ").empty());
}

TEST(SequencerParse, RefusesBadTokens) {
  for (const char* bad : {"C4:0", "C4:-1", "C4:x", "Q4", "C4:", "200", "C4:1:2"})
    EXPECT_THROW(synth::ParseNotes(bad), std::invalid_argument) << bad;
}

TEST(SequencerRender, LengthIsTheSumOfNoteDurations) {
  struct Case {
    double tempo;
    const char* notes;
    double seconds;
  };
  // Seconds are beats * 60 / tempo, rests included: the first case has 1 + 1 + 2 + 1 + 3 = 8
  // beats, which at 120 bpm last 4 s.
  for (const Case& c :
       {Case{120, "C4 E4 G4:2 -:1 C5:3", 4.0}, Case{90, "A3:0.5 -:0.25 A3:0.25", 0.666667},
        Case{133, "C4:0.333 D4:0.333 E4:0.334 F4:7", 3.6090226}, Case{60, "-:4", 4.0}}) {
    SCOPED_TRACE(c.notes);
    Score score{.tempoBpm = c.tempo, .notes = synth::ParseNotes(c.notes)};
    EXPECT_NEAR(synth::ScoreSeconds(score), c.seconds, 1e-6);
    // An instrument that rings past each note must not make the tune longer.
    Signal tune =
        synth::Sequence(score, synth::MakeInstrument(synth::Wave::Sine, {.release = 0.4}));
    EXPECT_EQ(tune.size(), synth::SampleCount(synth::ScoreSeconds(score)));
  }
}

TEST(SequencerRender, EachNoteSoundsInItsOwnSlotAndRestsAreSilent) {
  Score score{.tempoBpm = 120, .notes = synth::ParseNotes("A4 -:0.5 A5:0.5 A3:2")};
  Signal tune = synth::Sequence(score, PitchLevel);
  // Slots at 120 bpm: A4 0..0.5 s, rest 0.5..0.75, A5 0.75..1.0, A3 1.0..2.0.
  auto at = [&](double t) { return tune[measure::SampleAt(t)]; };
  EXPECT_FLOAT_EQ(at(0.0), 0.44f);
  EXPECT_FLOAT_EQ(at(0.49), 0.44f);
  EXPECT_FLOAT_EQ(at(0.6), 0.0f);
  // 0.75 and 1.0 are slot starts, so a note must already sound at the first instant of its slot.
  EXPECT_FLOAT_EQ(at(0.75), 0.88f);
  EXPECT_FLOAT_EQ(at(0.99), 0.88f);
  EXPECT_FLOAT_EQ(at(1.0), 0.22f);
  EXPECT_FLOAT_EQ(tune.back(), 0.22f);
}

TEST(SequencerRender, VelocityReachesTheInstrument) {
  Score score{.notes = {Note{69, 1.0, 0.5f}}};
  EXPECT_FLOAT_EQ(synth::Sequence(score, PitchLevel)[100], 0.22f);
}

TEST(SequencerRender, TailsWrapToTheStartOnlyForALoop) {
  // Rings 0.25 s past each note, so the A4 in the slot from 1 s to 2 s overshoots the end of the
  // tune.
  const auto ringing = [](double hz, double seconds, float velocity) {
    return PitchLevel(hz, seconds + 0.25, velocity);
  };
  Score score{.tempoBpm = 60, .notes = synth::ParseNotes("-:1 A4:1")};
  Signal once = synth::Sequence(score, ringing);
  score.wrapTail = true;
  Signal looped = synth::Sequence(score, ringing);
  // Wrapping adds no length: the tail is laid over 0 to 0.25 s, where the opening rest is
  // otherwise silent. Hence 0.44 at 0.1 s and nothing at 0.3 s.
  ASSERT_EQ(once.size(), looped.size());
  EXPECT_FLOAT_EQ(once[measure::SampleAt(0.1)], 0.0f);
  EXPECT_FLOAT_EQ(looped[measure::SampleAt(0.1)], 0.44f);
  EXPECT_FLOAT_EQ(looped[measure::SampleAt(0.3)], 0.0f);
}

TEST(SequencerRender, InstrumentPlaysThePitchAndReleasesAfterTheNote) {
  auto piano = synth::MakeInstrument(synth::Wave::Sine, {.release = 0.2}, 0.8f);
  Signal a4 = piano(440.0, 1.0, 1.0f);
  // The release comes on top of the note's length: 1.0 + 0.2 s.
  EXPECT_EQ(a4.size(), synth::SampleCount(1.2));
  EXPECT_NEAR(measure::RisingCrossings(a4, 0.0, 1.0), 440, 2);
  EXPECT_NEAR(measure::Peak(a4), 0.8f, 0.01f);
  EXPECT_NEAR(measure::Peak(Signal(a4.end() - 50, a4.end())), 0.0f, 0.01f);
}

TEST(SequencerRender, RefusesATempoOfZero) {
  // A beat lasts 60 / tempo seconds, which has no finite value at 0. The note itself is valid, so
  // only the tempo can be refused.
  Score score{.tempoBpm = 0, .notes = synth::ParseNotes("C4")};
  EXPECT_THROW(synth::Sequence(score, PitchLevel), std::invalid_argument);
}

}  // namespace
