// How certificates and lists are printed: the dot style (the dot-matrix printer's page, the
// default) or the typeset style (the same layout set in the national typeface), and whether the
// typeset style writes its numbers in Thai digits. Chosen on the command line or the office
// screen; they last for the run.
#pragma once

namespace tabian {

enum class CertificateStyle { Dots, Typeset };

extern CertificateStyle PrintStyle;
extern bool ThaiDigits;

}  // namespace tabian
