// The certificate's own texts, its dialog's and the print run's, in the DisplayCode, each named
// by its role. The code counts in the comments are the ones the certificate's layout is built
// on; the labels that end in two fillers hold them, and the counts leave them out.
#pragma once

#include <array>

#include "text/counted_string.h"

namespace tabian {

struct CertificateTextCatalogue {
  // The four titles (at most 8 codes each), chosen by sex and age or by the dialog's keys 1-4:
  // a boy, a man, a girl, a woman.
  std::array<CountedString, 4> Titles;
  // The two kinds' own headings: P 18 codes, the study-result certificate (the main menu's
  // title); Q 19 codes, the conduct certificate.
  CountedString HeadingP;
  CountedString HeadingQ;

  CountedString Line1Label;        // L1, 11 codes and two fillers: before the title
  CountedString NumberLabel;       // L2, 11 codes and two fillers: before NumberText
  CountedString BirthDayLabel;     // L3, 10 codes and two fillers
  CountedString MonthLabel;        // L4, 5 codes: before a month name
  CountedString EraAbbreviation;   // 4 codes, before a Buddhist-era year
  CountedString FatherLabel;       // L5, 8 codes and two fillers: before LongText1
  CountedString MotherLabel;       // L6, 9 codes and two fillers: before LongText2
  CountedString ClassPhrase;       // L7, 35 codes: before the class text
  // Chosen by the class code: index 0 for any byte but "1" to "5" (2 codes), 1 for "1" (5
  // codes), 2 to 5 for "2" to "5" (3 codes each).
  std::array<CountedString, 6> ClassTexts;
  CountedString ConductLine;       // 35 codes, printed emphasised on the Q certificate
  CountedString DateLabel;         // L8, 15 codes with two spaces, and two fillers
  CountedString OnBehalfLine;      // 36 codes, one a filler: under a deputy's name
  CountedString RemarkLine;        // 48 codes in parentheses, with " 90 "

  // The certificate dialog.
  CountedString DialogTitle;
  CountedString DialogKeyP;        // key P and the P certificate's heading
  CountedString DialogKeyQ;        // key Q and the Q certificate's heading
  CountedString DialogKeyEsc;      // key Esc: leave without printing
  CountedString DateKeyHint;       // Alt-F1 sets the certificate date
  // Over the dialog, what the certificate will carry: the person with the title, the date and
  // the signer, each after its label (the lines at most 40 cells).
  CountedString CarriesPersonLabel;
  CountedString CarriesDateLabel;
  CountedString CarriesSignerLabel;

  // The print run.
  CountedString RunTitle;          // the form heading's title, at most 10 cells
  CountedString RunFileLabel;      // before TitleText in the run's opening panel
  CountedString RunCountLabel;     // before the number of records
  CountedString RunCountClosing;   // after it
  CountedString RunPrompt;         // Enter goes on, "0" stops, "Ctrl-P" prints; at most 78 cells
  CountedString EmptyFileText;     // the year holds no records
  CountedString EmptyFileEnter;    // starts with "-"
  CountedString FinishedText;      // the run is finished
  CountedString FinishedEnter;     // starts with "-"
  // Where the certificates went, one strip line: PrintedToFile + the file's path;
  // PrintedToQueue + the queue's name; PrintedToDefaultQueue for the system's default printer.
  CountedString PrintedToFile;
  CountedString PrintedToQueue;
  CountedString PrintedToDefaultQueue;
};

// Built once, on first use.
const CertificateTextCatalogue& CertificateTexts();

}  // namespace tabian
