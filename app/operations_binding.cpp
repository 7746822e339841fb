// The operations of the register, printing and help bound to the main menu and start-up.
#include "operations_binding.h"

#include "print/print_operations.h"
#include "register/register_files.h"
#include "shell/operations.h"

namespace tabian {

void BindOperations() {
  OperationTable& table = Operations();
  table.LoadSignatoryNames = [] { LoadSignatoryNames(); };
  table.PrepareYearFiles = [] { PrepareYearFiles(IoMode::Stopping); };
  table.EditCertificateDate = [] { EditCertificateDate(); };
  table.EditSignatoryNames = [] { EditSignatoryNames(); };
}

}  // namespace tabian
