// The table of operations bound by the program's entry.
#include "shell/operations.h"

namespace tabian {

OperationTable& Operations() {
  static OperationTable table;
  return table;
}

}  // namespace tabian
