// The shell's own texts in the DisplayCode: the menu, the opening and closing screens and the exit
// question. Counts given in comments are screen cells
// (ScreenCellCount), the counts the layouts centre by.
#pragma once

#include <array>

#include "text/counted_string.h"

namespace tabian {

struct ShellTextCatalogue {
  std::array<CountedString, 7> WeekdayNames;   // DOS day 0 = Sunday

  // The main menu.
  CountedString MenuTitle;                  // 18 cells
  CountedString MenuLine;                   // the five labels, each inside its panel from x = 2
  std::array<CountedString, 5> MenuLabels;  // the labels as they stand in MenuLine
  std::array<CountedString, 5> HintTexts;   // 33, 57, 52, 37, 38 cells
  CountedString F1Caption;                  // " F1 "
  CountedString HelpLabel;                  // "-Help"
  CountedString SchoolKeyCaption;           // " Alt-F9 ", the school screen's key
  CountedString SchoolKeyLabel;             // at most 9 cells, before the F1 button
  CountedString F2Caption;                  // " F2 "
  CountedString OfficeLabel;                // beside it, before the F1 button

  // The exit question.
  CountedString ExitQuestion;  // 27 cells
  CountedString ExitEnterLabel;
  CountedString ExitEscLabel;

  // The opening screen and the logo error screen.
  CountedString CreditLine1;
  CountedString CreditLine3;
  CountedString LogoErrorLine1;
  CountedString LogoErrorLine2;  // names LOGO.PIC
  CountedString LogoEnterLabel;
  // Another copy of the program works in the folder: the same box, two lines.
  CountedString FolderInUseLine1;
  CountedString FolderInUseLine2;
  // The copy was started from inside a zip: the same box, two lines.
  CountedString StartedFromZipLine1;
  CountedString StartedFromZipLine2;
  // SCHOOL.DAT cannot be used: the same box, two lines, and Enter goes on (at most 36 cells).
  CountedString SchoolFileLine1;
  CountedString SchoolFileLine2;
  CountedString GoOnLabel;

  // The first run: the bar over each of its three steps (at most 76 cells), and the year step's
  // title, lines (the first followed by the year and its stem), field label and hint.
  std::array<CountedString, 3> FirstRunSteps;
  CountedString YearStepTitle;
  CountedString YearStepLine1;
  CountedString YearStepLine2;
  CountedString YearStepLine3;
  CountedString YearStepLabel;  // at most 8 cells
  CountedString YearStepHint;   // at most 50 cells

  // The menu's line for a certificate date that is not the day's, before the date.
  CountedString CertificateDateLabel;

  // The automatic backup at the end of a run that changed the register could not be made.
  CountedString EndBackupFailed;
  // The farewell screen: two message lines, then four credit lines.
  std::array<CountedString, 6> FarewellLines;

};

// Built once, on first use.
const ShellTextCatalogue& ShellTexts();

}  // namespace tabian
