// The certificate date screen and the choice of the signatory who signs.
#pragma once

namespace tabian {

// Asks for the day, month name and Buddhist-era year that certificates carry, then lets the
// operator choose the signer among SignatoryNames 1 to 5 (SignatureKind).
void EditCertificateDate();

}  // namespace tabian
