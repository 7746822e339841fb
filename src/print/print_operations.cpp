// Placeholder bodies until the screens are built.
#include "print/print_operations.h"

namespace tabian {

void EditSignatoryNames() {}
void EditCertificateDate() {}

}  // namespace tabian
