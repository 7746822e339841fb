// The printing and settings operations of the main menu.
#pragma once

namespace tabian {

void EditSignatoryNames();
void EditCertificateDate();

}  // namespace tabian
