// The start-up tune and the music-macro player it is written for.
#pragma once

#include <array>
#include <cstdint>

#include "text/counted_string.h"

namespace tabian {

// Tune state, kept from phrase to phrase and reset by BuildNoteTable.
extern std::uint8_t TuneShift;
extern std::uint8_t TuneOctave;
extern std::uint8_t TuneLength;
extern std::uint8_t TuneTempo;
extern std::uint8_t TuneArticulation;
extern std::int16_t TuneTimeBase;
// Entry 7k + j: note j (A B C D E F G) of block k; + 60: a semitone higher.
extern std::array<std::uint16_t, 128> NoteFrequency;

// Plays the start-up tune with every duration multiplied by factor; a key ends it.
void PlayTune(int factor);
// Plays one phrase; returns early, leaving the key, when a key is waiting after a note.
void PlayPhrase(const CountedString& text);
void BuildNoteTable();

// The phrases of the start-up tune, in the order written (played 1, 2, 1, 3).
const std::array<CountedString, 3>& StartUpPhrases();

}  // namespace tabian
