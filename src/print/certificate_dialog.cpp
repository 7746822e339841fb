// The certificate dialog's panel, its keys, and the title chosen with 1 to 4.
#include "print/certificate_dialog.h"

#include <algorithm>
#include <array>

#include "platform/pc/graph.h"
#include "platform/pc/key_codes.h"
#include "platform/pc/keyboard.h"
#include "print/certificate.h"
#include "print/certificate_date.h"
#include "print/certificate_texts.h"
#include "print/print_texts.h"
#include "records/globals.h"
#include "screen/counting.h"
#include "screen/frames.h"
#include "screen/help_topic.h"
#include "screen/ink.h"
#include "screen/message_box.h"
#include "screen/text.h"

namespace tabian {

namespace {

constexpr int ChoiceX = 172;
constexpr int ChoiceY = 275;
// Where each entry of the choice line starts: "1-" after the parenthesis, the others after the
// two spaces that part them.
constexpr std::array<int, 4> EntryX = {180, 260, 316, 396};
// What the dialog and the date screens it opens cover: their panels' union.
constexpr int CoveredX1 = 41, CoveredY1 = 42, CoveredX2 = 512, CoveredY2 = 343;

void Centred(int y, const CountedString& text) { PutText(CentredTextX(text), y, text); }

// A line of the panel over the dialog, cut to the panel's 40 cells.
void CarriesLine(int y, const CountedString& label, const CountedString& text) {
  CountedString line = label + text;
  while (ScreenCellCount(line) > 40) line.RemoveLast();
  PutText(164, y, line);
}

// Departure: the PC's dialog did not say which title, date and signer the certificate would
// carry; they stand in a panel over it, drawn again whenever one of them changes.
void DrawWhatPrints(const PersonRecord& record) {
  const CertificateTextCatalogue& t = CertificateTexts();
  const CountedString space = CountedString::Ascii(" ");
  InsetPanel(148, 62, 492, 140, 7, 15, 0, 6);
  SetInk(15);
  CarriesLine(74, t.CarriesPersonLabel,
              CertificateTitle(record) + record.FirstName + space + space + record.LastName);
  SetInk(14);
  CarriesLine(96, t.CarriesDateLabel,
              TodayDay + space + TodayMonthName + space + PrintTexts().EraAbbreviation + TodayYear);
  const int signer = std::clamp<int>(SignatureKind, 1, 5);
  CarriesLine(118, t.CarriesSignerLabel, SignatoryNames[static_cast<std::size_t>(signer - 1)]);
}

void DrawDialog(const PersonRecord& record) {
  const CertificateTextCatalogue& t = CertificateTexts();
  Beep();
  DrawWhatPrints(record);
  InsetPanel(148, 142, 492, 343, 7, 15, 0, 6);
  SetInk(14);
  MessageBox(ScreenCellCount(t.DialogTitle), 160, 150, 480, 180, t.DialogTitle);
  SetInk(15);
  Centred(200, t.DialogKeyP);
  Centred(225, t.DialogKeyQ);
  Centred(250, t.DialogKeyEsc);
  SetInk(10);
  PutText(ChoiceX, ChoiceY, TitleChoiceLine());
  SetInk(14);
  MessageBox(ScreenCellCount(t.DateKeyHint), 160, 305, 480, 335, t.DateKeyHint);
}

void ShowTitleChosen(int k) {
  SetInk(10);
  PutText(ChoiceX, ChoiceY, TitleChoiceLine());
  SetInk(1);
  PutText(EntryX[static_cast<std::size_t>(k - 1)], ChoiceY, TitleChoiceEntry(k));
}

std::uint8_t UpperCase(std::uint8_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace

CountedString TitleChoiceEntry(int k) {
  return CountedString{static_cast<std::uint8_t>('0' + k), '-'} +
         CertificateTexts().Titles[static_cast<std::size_t>(k - 1)];
}

CountedString TitleChoiceLine() {
  CountedString line = CountedString::Ascii("(");
  for (int k = 1; k <= 4; ++k) {
    if (k > 1) line += CountedString::Ascii("  ");
    line += TitleChoiceEntry(k);
  }
  return line + CountedString::Ascii(")");
}

bool ChooseCertificate(const PersonRecord& shown, CertificateKind& kind) {
  const HelpTopicScope help(HelpTopic::CertificateDialog);
  // Departure: the PC left the dialog standing until its caller drew over it, so below the
  // record form its key hints stayed on screen while the next record was asked for. What the
  // dialog covered is put back when it ends.
  ImageBlock covered;
  GetImage(CoveredX1, CoveredY1, CoveredX2, CoveredY2, covered);
  TitleOverride.Clear();
  std::uint8_t key = 0;
  for (;;) {
    DrawDialog(shown);
    for (;;) {
      ReadKeyCodes();
      key = UpperCase(KeyAscii);
      if (key >= '1' && key <= '4') {
        TitleOverride = CertificateTexts().Titles[key - '1'];
        Beep();
        ShowTitleChosen(key - '0');
        DrawWhatPrints(shown);
        continue;
      }
      if (key == KeyCode::Escape || key == 'P' || key == 'Q' || KeyScan == ScanCode::AltF1) break;
    }
    if (key == 'P' || key == 'Q' || key == KeyCode::Escape) break;
    // Alt-F1: the date screen, then the dialog again with the title kept.
    EditCertificateDate();
  }
  PutImage(CoveredX1, CoveredY1, covered, PutMode::CopyPut);
  if (key == KeyCode::Escape) {
    TitleOverride.Clear();
    return false;
  }
  kind = key == 'P' ? CertificateKind::P : CertificateKind::Q;
  return true;
}

bool CertificateDialog(PersonRecord record) {
  CertificateKind kind = CertificateKind::P;
  const bool chosen = ChooseCertificate(record, kind);
  if (chosen) PrintCertificate(record, kind);
  TitleOverride.Clear();
  return chosen;
}

}  // namespace tabian
