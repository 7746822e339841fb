// The counted file steps and the one fault that can be armed among them.
#include "platform/pc/file_steps.h"

#include "platform/host/environment.h"

namespace tabian {

namespace {
// Two counters run side by side, one for disk steps and one for write operations, and the single
// armed fault watches whichever its counting field names. FileStep and WriteOperationStep advance
// their counter even with nothing armed, then leave it to Answer to return 0 or an errno, or to
// end the process.
int stepsTaken = 0;
int operationsTaken = 0;
std::optional<FileFault> armed;
bool logging = false;
std::vector<FileStepKind> stepLog;

std::optional<int> PositiveNumber(const std::string& text) {
  // Nine digits at most keep std::stoi within a 32-bit int: 999999999 fits, while a ten-digit
  // number could make it throw.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int value = std::stoi(text);
  if (value < 1) return std::nullopt;
  return value;
}

// The armed fault's answer to the taken-th thing it counts.
int Answer(int taken) {
  // With step 3 and count 2, calls 1 and 2 pass, 3 and 4 fail, and the fourth disarms the fault,
  // so 5 passes.
  if (taken < armed->step) return 0;
  // Copied because the reset below may destroy the armed fault before its errno is returned.
  const FileFault fault = *armed;
  if (fault.kind == FileFault::Kind::PowerCut) host::EndAtOnce(PowerCutExitCode);
  if (--armed->count < 1) armed.reset();
  return fault.systemError;
}

}  // namespace

FileFault FailingWrites(int systemError, int count) {
  return {FileFault::Kind::Fail, 1, systemError, count, FileFault::Counting::WriteOperations};
}

void ArmFileFault(const FileFault& fault) {
  armed = fault;
  if (fault.count < 1 || (fault.kind == FileFault::Kind::Fail && fault.systemError == 0))
    armed.reset();
  stepsTaken = 0;
  operationsTaken = 0;
}

void ClearFileFault() { armed.reset(); }

int FileStepsTaken() { return stepsTaken; }

// A disk-step fault still armed moves with the counter: set for step 5 and reset after 3 steps, it
// strikes at the eighth.
void ResetFileSteps() { stepsTaken = 0; }

std::optional<FileFault> ParseFileFault(const std::string& text, std::string& error) {
  FileFault fault;
  std::string rest;
  if (text.rfind("fail:", 0) == 0) {
    fault.kind = FileFault::Kind::Fail;
    rest = text.substr(5);
  } else if (text.rfind("cut:", 0) == 0) {
    fault.kind = FileFault::Kind::PowerCut;
    rest = text.substr(4);
  } else {
    error = "TABIAN_FILE_FAULT must be fail:K, fail:K:ERRNO or cut:K, not " + text;
    return std::nullopt;
  }
  const std::size_t colon = rest.find(':');
  // Without a second colon, colon is npos and substr takes all of rest.
  const auto step = PositiveNumber(rest.substr(0, colon));
  std::optional<int> systemError = EIO;
  if (colon != std::string::npos) {
    // A cut takes no errno, so "cut:3:5" is refused.
    systemError = fault.kind == FileFault::Kind::Fail ? PositiveNumber(rest.substr(colon + 1))
                                                      : std::nullopt;
  }
  if (!step || !systemError) {
    error = "TABIAN_FILE_FAULT must be fail:K, fail:K:ERRNO or cut:K, not " + text;
    return std::nullopt;
  }
  fault.step = *step;
  fault.systemError = *systemError;
  return fault;
}

bool ArmFileFaultFromEnvironment(std::string& error) {
  const std::optional<std::string> text = host::Variable("TABIAN_FILE_FAULT");
  if (!text || text->empty()) return true;
  const auto fault = ParseFileFault(*text, error);
  if (!fault) return false;
  ArmFileFault(*fault);
  return true;
}

void StartFileStepLog() {
  stepLog.clear();
  logging = true;
}

void StopFileStepLog() { logging = false; }

const std::vector<FileStepKind>& FileStepLog() { return stepLog; }

int FileStep(FileStepKind kind) {
  ++stepsTaken;
  // Logged before the fault is consulted, so a step made to fail is in the log too.
  if (logging) stepLog.push_back(kind);
  if (!armed || armed->counting != FileFault::Counting::DiskSteps) return 0;
  return Answer(stepsTaken);
}

int WriteOperationStep() {
  ++operationsTaken;
  if (!armed || armed->counting != FileFault::Counting::WriteOperations) return 0;
  return Answer(operationsTaken);
}

}  // namespace tabian
