// The certificate dialog: the operator may force one of the four titles (keys 1 to 4), set the
// certificate date and its signer (Alt-F1, and back with the title kept), and chooses the P or
// the Q certificate, or leaves with Esc.
#pragma once

#include "print/certificate.h"
#include "records/records.h"
#include "text/counted_string.h"

namespace tabian {

// Runs the dialog for one record (copied) and prints the certificate chosen. Called after the
// printer-ready prompt. True when a certificate was printed.
bool CertificateDialog(PersonRecord record);
// The dialog alone, showing what the certificate of `shown` would carry: true with the
// certificate chosen and TitleOverride as forced with 1 to 4 (for the caller to clear when its
// certificates are printed), false when left with Esc. What the dialog covered is put back.
bool ChooseCertificate(const PersonRecord& shown, CertificateKind& kind);

// The choice line: "(1-" title 1 "  2-" title 2 "  3-" title 3 "  4-" title 4 ")". Each
// "k-" and its title, as drawn over the line when chosen.
CountedString TitleChoiceLine();
CountedString TitleChoiceEntry(int k);

}  // namespace tabian
