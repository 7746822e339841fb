// The operations the main menu and start-up reach in the libraries above the shell (register,
// printing, help). The program's entry binds them before start-up; until an operation is bound,
// its menu choice shows a box saying it is not ready yet.
#pragma once

#include <functional>

namespace tabian {

struct OperationTable {
  // Menu items 1 to 4, F1, Alt-F1 and Alt-F10.
  std::function<void()> AddRecords;
  std::function<void()> PrintRun;
  std::function<void()> FindRecords;
  std::function<void()> ChooseYear;
  std::function<void()> ShowHelp;
  std::function<void()> EditCertificateDate;
  std::function<void()> EditSignatoryNames;
  // Start-up steps of the register: NAME.DAT read or created; the start-up year pair opened or
  // created.
  std::function<void()> LoadSignatoryNames;
  std::function<void()> PrepareYearFiles;
};

OperationTable& Operations();

}  // namespace tabian
