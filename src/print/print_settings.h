// How certificates and lists are printed: the dot style (the dot-matrix printer's page, the
// default) or the typeset style (the same layout set in the national typeface), and whether the
// typeset style writes its numbers in Thai digits. Chosen on the office screen, where they are
// kept in PRINTER.DAT (printer_file.h) for the next runs, or on the command line for one run.
#pragma once

namespace tabian {

enum class CertificateStyle { Dots, Typeset };

extern CertificateStyle PrintStyle;
extern bool ThaiDigits;
// The command line chose the style for this run: PRINTER.DAT's is not read over it.
extern bool PrintStyleChosen;

}  // namespace tabian
