// The certificate date screen and the choice of the signatory who signs.
#pragma once

namespace tabian {

// Asks for the day, month name and Buddhist-era year that certificates carry, then lets the
// operator choose the signer among SignatoryNames 1 to 5 (SignatureKind).
void EditCertificateDate();

// True once the operator has set a certificate date (a day typed on the date screen): it holds
// until another is set or the program ends, and the menu no longer takes the day's date for it.
extern bool CertificateDateHeld;

}  // namespace tabian
