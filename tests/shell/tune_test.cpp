// The music-macro player, heard through the recorded speaker.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/pc/keyboard.h"
#include "shell/tune.h"
#include "shell_rig.h"

namespace tabian {
namespace {

using Rig = testing::ShellRig;
using testing::RigOptions;

struct Note {
  int hertz = 0;
  std::int64_t on = 0;
  std::int64_t off = 0;
};

// Each tone with the time it was switched on and off.
std::vector<Note> NotesOf(const std::vector<SpeakerEvent>& events) {
  std::vector<Note> notes;
  for (const SpeakerEvent& event : events) {
    if (event.hertz != 0) {
      notes.push_back({event.hertz, event.atMilliseconds, -1});
    } else if (!notes.empty() && notes.back().off < 0) {
      notes.back().off = event.atMilliseconds;
    }
  }
  return notes;
}

std::vector<Note> Play(Rig& rig, const std::string& phrase, int timeBase = 1000) {
  BuildNoteTable();
  TuneTimeBase = static_cast<std::int16_t>(timeBase);
  PlayPhrase(CountedString::Ascii(phrase));
  return NotesOf(rig.Backend().SpeakerEvents());
}

std::vector<int> Frequencies(const std::vector<Note>& notes) {
  std::vector<int> hertz;
  for (const Note& note : notes) hertz.push_back(note.hertz);
  return hertz;
}

TEST(NoteTable, HoldsTheEqualTemperedScaleFromA27) {
  BuildNoteTable();
  const struct {
    int index;
    int hertz;
  } cases[] = {
      {1, 28},     {3, 33},     {8, 55},    {22, 220},  {24, 262}, {26, 330}, {27, 349},
      {28, 392},   {29, 440},   {30, 494},  {31, 523},  {36, 880}, {50, 3520}, {56, 6272},
      {61, 29},    {84, 277},   {87, 370},  {89, 466},  {116, 6645},
  };
  for (const auto& c : cases) EXPECT_EQ(NoteFrequency[c.index], c.hertz) << "entry " << c.index;
  for (const int unfilled : {0, 57, 58, 59, 60, 117})
    EXPECT_EQ(NoteFrequency[unfilled], 0) << "entry " << unfilled;
}

TEST(NoteTable, ResetsTheTuneState) {
  TuneShift = 2;
  TuneOctave = 6;
  TuneLength = 16;
  TuneTempo = 200;
  TuneArticulation = 8;
  BuildNoteTable();
  EXPECT_EQ(TuneShift, 0);
  EXPECT_EQ(TuneOctave, 3);
  EXPECT_EQ(TuneLength, 4);
  EXPECT_EQ(TuneTempo, 120);
  EXPECT_EQ(TuneArticulation, 7);
}

TEST(PlayPhrase, OctaveThreeRunsFromTheCBelowA440) {
  Rig rig;
  EXPECT_EQ(Frequencies(Play(rig, "O3 C D E F G A B O4 C O3 c")),
            (std::vector<int>{262, 294, 330, 349, 392, 440, 494, 523, 262}));
}

TEST(PlayPhrase, SharpsAndFlats) {
  Rig rig;
  // C# = D- = C+; C- and F- fall back on the natural note; E# is F.
  EXPECT_EQ(Frequencies(Play(rig, "C# D- C+ C- C F- F E#")),
            (std::vector<int>{277, 277, 277, 262, 262, 349, 349, 349}));
}

TEST(PlayPhrase, QuarterNoteAtTempo180) {
  Rig rig;
  const std::vector<Note> notes = Play(rig, "T180 A A");
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].off - notes[0].on, 291);
  // 42 ms of silence follow; the key test after the note may take a tick of the clock.
  EXPECT_GE(notes[1].on - notes[0].on, 333);
  EXPECT_LE(notes[1].on - notes[0].on, 334);
}

TEST(PlayPhrase, LengthsDotsAndArticulation) {
  const struct {
    const char* phrase;
    int sounding;  // ms of the first note
    int whole;     // its whole duration
  } cases[] = {
      {"T180 L8 A A", 146, 167},    // eighth
      {"T180 A8. A", 219, 250},     // one dot: 1.5 times
      {"T180 L8 A.. A", 328, 375},  // two dots: 2.25 times
      {"T180 A#8. A", 219, 250},    // sign, length, dot
      {"T180 A2 A", 584, 667},      // half
      {"T180 MS A A", 250, 333},    // staccato: 6/8
      {"T180 ML A A", 333, 333},    // legato: 8/8
      {"T180 MS MN A A", 291, 333}, // normal again
      {"T180 Ms A A", 291, 333},    // the argument of M keeps its case: nothing changes
      {"T180 MX A A", 291, 333},
      {"T180 L256 L4 A A", 291, 333},  // 256 is kept modulo 256, then overwritten
  };
  for (const auto& c : cases) {
    Rig rig;
    const std::vector<Note> notes = Play(rig, c.phrase);
    ASSERT_EQ(notes.size(), 2u) << c.phrase;
    EXPECT_EQ(notes[0].off - notes[0].on, c.sounding) << c.phrase;
    EXPECT_GE(notes[1].on - notes[0].on, c.whole) << c.phrase;
    EXPECT_LE(notes[1].on - notes[0].on, c.whole + 1) << c.phrase;
  }
}

TEST(PlayPhrase, MConsumesItsArgumentAndPausesDoNotSound) {
  Rig rig;
  // The A after M is its argument, not a note; P8 at tempo 180 is 30 x 5 = 150 ms of silence.
  const std::vector<Note> notes = Play(rig, "T180 MAB P8. G");
  ASSERT_EQ(Frequencies(notes), (std::vector<int>{494, 392}));
  EXPECT_GE(notes[1].on - notes[0].on, 333 + 150);
  EXPECT_LE(notes[1].on - notes[0].on, 333 + 150 + 1);
}

TEST(PlayPhrase, OctaveShiftAndStateCarryOver) {
  Rig rig;
  BuildNoteTable();
  PlayPhrase(CountedString::Ascii("S1 O3 L8"));
  // The shift and the length hold for the next phrase.
  PlayPhrase(CountedString::Ascii("T180 A A"));
  const std::vector<Note> notes = NotesOf(rig.Backend().SpeakerEvents());
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].hertz, 880);
  EXPECT_EQ(notes[0].off - notes[0].on, 146);
  EXPECT_EQ(rig.Backend().SpeakerEvents().back().hertz, 0);
}

TEST(PlayPhrase, EndsAfterTheNoteDuringWhichAKeyArrives) {
  Rig rig({"wait:100 Space"});
  const std::vector<Note> notes = Play(rig, "T180 A A A A");
  EXPECT_EQ(notes.size(), 1u);
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(rig.Backend().SpeakerEvents().back().hertz, 0);
}

TEST(PlayTune, TheFactorSlowsEveryNote) {
  for (const int factor : {1, 2, 7}) {
    Rig rig;
    PlayTune(factor);
    const std::vector<Note> notes = NotesOf(rig.Backend().SpeakerEvents());
    ASSERT_FALSE(notes.empty());
    // The first note is an eighth: 1000 x factor / 180 / 8 x 240 ms, 7/8 of it sounding.
    const long whole = std::lround(1000.0 * factor / 180 / 8 * 240);
    EXPECT_EQ(notes[0].off - notes[0].on, std::lround(7.0 * whole / 8)) << "factor " << factor;
    EXPECT_EQ(rig.Backend().SpeakerEvents().back().hertz, 0);
  }
}

TEST(PlayTune, AKeyEndsItAndOnlyPhraseThreeLeavesTheKey) {
  std::vector<Note> full;
  {
    Rig rig;
    PlayTune(1);
    full = NotesOf(rig.Backend().SpeakerEvents());
  }
  std::vector<std::size_t> phraseStarts;  // index in `full` of each played phrase's first note
  {
    std::size_t count = 0;
    for (const int phrase : {0, 1, 0, 2}) {
      phraseStarts.push_back(count);
      Rig counter;
      BuildNoteTable();
      PlayPhrase(StartUpPhrases()[static_cast<std::size_t>(phrase)]);
      count += NotesOf(counter.Backend().SpeakerEvents()).size();
    }
    ASSERT_EQ(count, full.size());
  }
  const struct {
    int played;  // 0-3: phrase 1, 2, 1 again, 3
    bool keyLeft;
  } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}};
  for (const auto& c : cases) {
    // The key arrives during the second note of that phrase.
    const Note& second = full[phraseStarts[static_cast<std::size_t>(c.played)] + 1];
    Rig rig({"wait:" + std::to_string(second.on + 10) + " Space"});
    PlayTune(1);
    const std::vector<Note> notes = NotesOf(rig.Backend().SpeakerEvents());
    EXPECT_EQ(notes.size(), phraseStarts[static_cast<std::size_t>(c.played)] + 2)
        << "phrase " << c.played;
    EXPECT_EQ(KeyWaiting(), c.keyLeft) << "phrase " << c.played;
  }
}

TEST(PlayTune, OwnTuneIsInOctavesThreeAndFourWithSharpsAndPauses) {
  for (const CountedString& phrase : StartUpPhrases()) {
    const std::string& text = phrase.Bytes();
    EXPECT_NE(text.find('#'), std::string::npos) << text;
    EXPECT_EQ(text.substr(text.size() - 2), "P8") << text;
    for (std::size_t at = text.find('O'); at != std::string::npos; at = text.find('O', at + 1))
      EXPECT_TRUE(text[at + 1] == '3' || text[at + 1] == '4') << text;
  }
}

}  // namespace
}  // namespace tabian
