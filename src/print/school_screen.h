// The school screen (Alt-F9 at the main menu): the school's name, the second heading piece and
// the first signatory's role, typed anew and kept in SCHOOL.DAT.
#pragma once

namespace tabian {

// What the school screen ended with: every field gone through with Enter, or Esc.
enum class SchoolScreenEnd { Through, Left };

// Draws the screen: each field's label and the text in use, an empty line for the new one.
void SchoolScreen();
// Asks for the three texts in order; an empty entry keeps a text, Esc in an empty field leaves
// keeping the texts typed before it. SCHOOL.DAT is written unless nothing was typed and the
// screen was left with Esc; it is always written when `alwaysSave` (the first run's set-up).
SchoolScreenEnd EditSchoolTexts(bool alwaysSave = false);

}  // namespace tabian
