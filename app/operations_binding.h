// Binding the operations of the libraries above the shell into the shell's table.
#pragma once

namespace tabian {

void BindOperations();

}  // namespace tabian
