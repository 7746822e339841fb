// The certificate: one person record laid out line by line and sent through PrintLine.
//
// Columns are printer columns from the left margin, reached by appending fillers (code 160,
// printed as a space) until the line's SpacingCount reaches the column. SpacingCount does not
// count the extra glyphs 128-151, which still take a column on paper, so a field holding them
// pushes what is filled after it one column right for each. The P certificate (study results)
// stands two columns further right than the Q certificate (conduct), which adds an emphasised
// line. Before the headings the outside program CRUT.COM is run with "31", which loads the
// printer's Thai character set; what it does is its own business, and printing goes on whether
// it ran, failed or is missing.
#pragma once

#include <cstdint>

#include "print/print_layout.h"
#include "records/records.h"
#include "text/counted_string.h"

namespace tabian {

enum class CertificateKind { P, Q };

// Keys 1 to 4 of the certificate dialog put one of the four titles here; when it is not empty
// it replaces the title that sex and age would choose. Capacity 8.
extern CountedString TitleOverride;

// The title: TitleOverride, or by the sex code (168 or another) and the age, TodayYear minus
// BirthYear (a text that is not a number counts as 0), 15 or more being adult.
CountedString CertificateTitle(const PersonRecord& record);
// max(0, 38 - SpacingCount) fillers, then the heading between two codes 5 (double width), so it
// stands centred on a 76-column line.
CountedString CentredHeading(const CountedString& heading);
// Appends fillers until the line's SpacingCount reaches the column.
void FillToColumn(CountedString& line, int column);

// The certificate's lines as they go to PrintLine: the name line with the title and
// NumberText at column 52, the birth line with LongText1 at column 45, the line with LongText2
// and the class text from column 45, and the date line.
CountedString CertificateLine1(const PersonRecord& record);
CountedString CertificateLine2(const PersonRecord& record);
CountedString CertificateLine3(const PersonRecord& record);
CountedString CertificateDateLine();

// The certificate's steps, the one statement of its layout that both styles print.
PrintLayout LayOutCertificate(const PersonRecord& record, CertificateKind kind);
// Prints the certificate in the style chosen (print_settings.h): the typeset style where the
// printer sets pages, else the dot style.
void PrintCertificate(const PersonRecord& record, CertificateKind kind);
void AddSignatureBlock(PrintLayout& layout, int kind);
void AddPhotoFrameBlock(PrintLayout& layout);
// The signatory's name in parentheses, a deputy's line for kinds 2 to 5, and PositionLineText,
// each centred on column 56.5; another kind prints nothing.
void SignatureBlock(int kind);
// The frame for the photograph, the sixth signatory's name and role, the remark, a form feed.
void PhotoFrameBlock();

}  // namespace tabian
