// The counted file steps and the one fault that can be armed among them.
#include "platform/pc/file_steps.h"

#include "platform/host/environment.h"

namespace tabian {

namespace {

// Each failure's word in TABIAN_FILE_FAULT, and the words a real one of its kind comes with.
struct FailureName {
  DiskFailure failure;
  const char* word;
  const char* reason;
};
// Searched in both directions: by failure for its word and reason, by word when a fault is parsed.
// DiskFailure::None has no row, so NameOf gives nullptr for it and the word "none" is not accepted
// as a failure.
constexpr FailureName FailureNames[] = {
    {DiskFailure::DriveFault, "drive", "Input/output error"},
    {DiskFailure::WriteProtected, "readonly", "Read-only file system"},
    {DiskFailure::DiskFull, "full", "No space left on device"},
    {DiskFailure::PermissionDenied, "denied", "Permission denied"},
    {DiskFailure::FileNotFound, "missing", "No such file or directory"},
    {DiskFailure::TooManyOpenFiles, "toomany", "Too many open files"},
};

const FailureName* NameOf(DiskFailure failure) {
  for (const FailureName& name : FailureNames)
    if (name.failure == failure) return &name;
  return nullptr;
}
// Two separate counts, and a fault is measured against the one its counting field picks.
// ArmFileFault zeroes both; ResetFileSteps zeroes only stepsTaken.
int stepsTaken = 0;
int operationsTaken = 0;
std::optional<FileFault> armed;
bool logging = false;
bool fatRenames = false;
std::vector<FileStepKind> stepLog;

std::string Malformed(const std::string& text) {
  std::string words;
  for (const FailureName& name : FailureNames) {
    if (!words.empty()) words += ", ";
    words += name.word;
  }
  return "the file fault must be fail:K, fail:K:FAILURE (" + words + "), cut:K or fat, not " + text;
}

std::optional<DiskFailure> FailureOfWord(const std::string& word) {
  for (const FailureName& name : FailureNames)
    if (word == name.word) return name.failure;
  return std::nullopt;
}

std::optional<int> PositiveNumber(const std::string& text) {
  // Nine digits at most keep the value within a 32-bit int, so std::stoi cannot throw; the digit
  // test also refuses signs and spaces. "007" gives 7, "0" gives nullopt.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int value = std::stoi(text);
  if (value < 1) return std::nullopt;
  return value;
}

// The armed fault's answer to the taken-th thing it counts.
DiskFailure Answer(int taken) {
  // Both callers have made sure that a fault is armed. The test is "less than", not "equal", so a
  // run of failures works: step 2 with count 3 fails the 2nd, 3rd and 4th, then the fault is
  // disarmed.
  if (taken < armed->step) return DiskFailure::None;
  // A copy, because the reset below destroys the armed fault before its failure is returned.
  const FileFault fault = *armed;
  if (fault.kind == FileFault::Kind::PowerCut) host::EndAtOnce(PowerCutExitCode);
  if (--armed->count < 1) armed.reset();
  return fault.failure;
}

}  // namespace

const char* FailureWord(DiskFailure failure) {
  const FailureName* name = NameOf(failure);
  return name != nullptr ? name->word : "none";
}

host::HostError ErrorOfFailure(DiskFailure failure, host::Step step) {
  host::HostError error;
  if (const FailureName* name = NameOf(failure)) error.reason = name->reason;
  switch (failure) {
    case DiskFailure::None:
      return host::HostError{};
    case DiskFailure::DriveFault:
      // The failures that break out of the switch take their DOS number from the step at the end;
      // those that return inside it have the same number at every step.
      error.criticalCode = host::DriveFaultCode(step);
      break;
    case DiskFailure::WriteProtected:
      error.criticalCode = host::CriticalCode::WriteProtected;
      break;
    case DiskFailure::DiskFull:
      error.dosError = DosError::DiskWriteFailed;
      return error;
    case DiskFailure::PermissionDenied:
      break;
    case DiskFailure::FileNotFound:
      error.dosError = DosError::FileNotFound;
      return error;
    case DiskFailure::TooManyOpenFiles:
      error.dosError = DosError::TooManyOpenFiles;
      return error;
  }
  error.dosError = host::DosErrorOfStep(step);
  return error;
}

FileFault FailingWrites(DiskFailure failure, int count) {
  return {FileFault::Kind::Fail, 1, failure, count, FileFault::Counting::WriteOperations};
}

void ArmFileFault(const FileFault& fault) {
  armed = fault;
  const bool failsWithNothing =
      fault.kind == FileFault::Kind::Fail && fault.failure == DiskFailure::None;
  // Arming an empty fault also drops one armed earlier. A power cut stays armed even with a
  // failure of None, since its failure is never used.
  if (fault.count < 1 || failsWithNothing) armed.reset();
  stepsTaken = 0;
  operationsTaken = 0;
}

void ClearFileFault() { armed.reset(); }

int FileStepsTaken() { return stepsTaken; }

void ResetFileSteps() { stepsTaken = 0; }

std::optional<FileFault> ParseFileFault(const std::string& text, std::string& error) {
  // The text can set only kind, step and failure; count stays 1 and counting stays DiskSteps.
  FileFault fault;
  std::string rest;
  if (text.rfind("fail:", 0) == 0) {
    fault.kind = FileFault::Kind::Fail;
    rest = text.substr(5);
  } else if (text.rfind("cut:", 0) == 0) {
    fault.kind = FileFault::Kind::PowerCut;
    rest = text.substr(4);
  } else {
    error = Malformed(text);
    return std::nullopt;
  }
  const std::size_t colon = rest.find(':');
  // Without a colon, substr takes all of rest. "fail:3:full" leaves "3:full", which gives step 3
  // and DiskFull; "fail:3" keeps DriveFault.
  const auto step = PositiveNumber(rest.substr(0, colon));
  std::optional<DiskFailure> failure = DiskFailure::DriveFault;
  if (colon != std::string::npos) {
    // A power cut takes no failure word, so "cut:3:full" is refused as malformed.
    failure = fault.kind == FileFault::Kind::Fail ? FailureOfWord(rest.substr(colon + 1))
                                                  : std::nullopt;
  }
  if (!step || !failure) {
    error = Malformed(text);
    return std::nullopt;
  }
  fault.step = *step;
  fault.failure = *failure;
  return fault;
}

void SimulateFatRenames(bool on) { fatRenames = on; }

bool FatRenamesSimulated() { return fatRenames; }

bool ArmFileFaultFromEnvironment(std::string& error) {
#if TABIAN_TEST_SEAMS
  const std::optional<std::string> text = host::Variable("TABIAN_FILE_FAULT");
  if (!text || text->empty()) return true;
  // Has to come before ParseFileFault, which knows no such form and would report it as malformed.
  if (*text == "fat") {
    SimulateFatRenames(true);
    return true;
  }
  const auto fault = ParseFileFault(*text, error);
  if (!fault) return false;
  ArmFileFault(*fault);
  return true;
#else
  // A build that ships takes no fault from its environment.
  (void)error;
  return true;
#endif
}

void StartFileStepLog() {
  // Cleared at the start, not at the stop, so the log can still be read after StopFileStepLog.
  stepLog.clear();
  logging = true;
}

void StopFileStepLog() { logging = false; }

const std::vector<FileStepKind>& FileStepLog() { return stepLog; }

DiskFailure FileStep(FileStepKind kind) {
  // Counted and logged before the fault is looked at, so a step that is made to fail appears in
  // both.
  ++stepsTaken;
  if (logging) stepLog.push_back(kind);
  if (!armed || armed->counting != FileFault::Counting::DiskSteps) return DiskFailure::None;
  return Answer(stepsTaken);
}

DiskFailure WriteOperationStep() {
  // Counted even when no fault is armed or the armed one counts disk steps; ArmFileFault starts it
  // again from zero.
  ++operationsTaken;
  if (!armed || armed->counting != FileFault::Counting::WriteOperations) return DiskFailure::None;
  return Answer(operationsTaken);
}

}  // namespace tabian
