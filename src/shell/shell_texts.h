// The shell's own texts in the DisplayCode: start-up defaults, the menu, the opening and closing
// screens, the exit question and the disk-error prompt. Counts given in comments are screen cells
// (ScreenCellCount), the counts the layouts centre by.
#pragma once

#include <array>

#include "screen/counted_string.h"

namespace tabian {

struct ShellTextCatalogue {
  // Start-up defaults. TitleText is TitleLabel + WorkYear; PositionLineText is PositionLabel +
  // HeadingText1; the credit box's middle line is HeadingText1 + HeadingText2.
  CountedString TitleLabel;
  std::array<CountedString, 6> DefaultSignatoryNames;  // each at most 35 codes
  CountedString HeadingText1;
  CountedString HeadingText2;
  CountedString PositionLabel;
  std::array<CountedString, 12> MonthNames;    // January first
  std::array<CountedString, 7> WeekdayNames;   // DOS day 0 = Sunday

  // The main menu.
  CountedString MenuTitle;                  // 18 cells
  CountedString MenuLine;                   // the five labels, each inside its panel from x = 2
  std::array<CountedString, 5> MenuLabels;  // the labels as they stand in MenuLine
  std::array<CountedString, 5> HintTexts;   // 33, 57, 52, 37, 38 cells
  CountedString F1Caption;                  // " F1 "
  CountedString HelpLabel;                  // "-Help"

  // The exit question.
  CountedString ExitQuestion;  // 27 cells
  CountedString EnterCaption;  // "Enter"
  CountedString EscCaption;    // " Esc "
  CountedString ExitEnterLabel;
  CountedString ExitEscLabel;

  // The opening screen and the logo error screen.
  CountedString CreditLine1;
  CountedString CreditLine3;
  CountedString LogoErrorLine1;
  CountedString LogoErrorLine2;  // names LOGO.PIC
  CountedString LogoEnterLabel;

  // The farewell screen: two message lines, then four credit lines.
  std::array<CountedString, 6> FarewellLines;

  // The box of an operation that is not ready yet.
  CountedString NotReadyText;

  // The disk-error prompt.
  CountedString DiskErrorHeader;  // followed by the drive letter: 20 cells in all
  // By DOS critical-error code 0-13; 9 uses the general text.
  std::array<CountedString, 14> DiskErrorMessages;
  CountedString GeneralDiskError;  // 31 cells: code 9 and 14-255
  CountedString DeviceErrorLine;   // 27 cells
  CountedString DiskQuestion;      // 29 cells
  CountedString RetryCaption;      // "  R  "
  CountedString GiveUpCaption;     // "  A  "
  CountedString RetryLabel;
  CountedString GiveUpLabel;
};

// Built once, on first use.
const ShellTextCatalogue& ShellTexts();

// The message for a DOS critical-error code.
const CountedString& DiskErrorMessage(int errorCode);

}  // namespace tabian
