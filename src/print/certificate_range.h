// Certificates for records first to last (the operator's numbers, from 1) of the current year in
// one run: one printer-ready prompt and one certificate dialog, whose choices (the certificate,
// a title forced with 1 to 4) hold for every record of the run.
#pragma once

namespace tabian {

// The certificates printed; 0 when the dialog was left with Esc or the printer prompt with Escape.
// first and last are put within the year's records.
int PrintCertificateRange(int first, int last);

}  // namespace tabian
