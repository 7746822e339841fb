// Test seam: every step the file layer takes on the disk is counted, and one chosen step can be
// made to fail, or to stop the program as a power cut would. The one fault armed can instead count
// the write operations the program asks for (creating a file, writing to it, renaming it), so a
// test can fail "the next save" whatever disk steps it takes; either way ClearFileFault disarms it.
//
// A step is one system call that changes the disk or may: opening a file for writing (or
// creating it), writing, syncing, closing a file written to, renaming, removing, syncing the
// directory. Reads are not steps: a power cut during one leaves the disk as the step before it
// did, so counting them would only repeat cases. With a fault armed at step k, the k-th step after arming either fails
// with the given errno (once; the steps after it go ahead) or ends the process at once with
// PowerCutExitCode: no destructor runs and nothing more reaches the disk, as when the machine
// is switched off in the middle of a save (what was written before stays; the tests expect no
// more of the disk than that).
//
// The fault can also be armed from outside, for runs of the whole program, with the environment
// variable TABIAN_FILE_FAULT: "fail:K" or "fail:K:ERRNO" (errno as a number, EIO by default), or
// "cut:K".
#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

namespace tabian {

constexpr int PowerCutExitCode = 86;

struct FileFault {
  enum class Kind { Fail, PowerCut };
  // What is counted to find the step: the disk steps below, or the write operations (each
  // counted once, before it touches the disk, however many disk steps it then takes).
  enum class Counting { DiskSteps, WriteOperations };
  Kind kind = Kind::Fail;
  // Counted from 1, from the moment the fault is armed.
  int step = 1;
  int systemError = EIO;
  // How many in a row fail from step on, as a disk that keeps failing does.
  int count = 1;
  Counting counting = Counting::DiskSteps;
};

// The next count write operations fail with systemError.
FileFault FailingWrites(int systemError, int count = 1);

// Arms the fault and starts counting from zero; ClearFileFault disarms it (counting goes on). A
// fault of count 0 (or a failure with no error) is none.
void ArmFileFault(const FileFault& fault);
void ClearFileFault();
// The steps taken since the last ArmFileFault or ResetFileSteps.
int FileStepsTaken();
void ResetFileSteps();

// Reads TABIAN_FILE_FAULT; nullopt when it is not set, and also when it is not of the form
// above (then error says why).
std::optional<FileFault> ParseFileFault(const std::string& text, std::string& error);
// Arms the fault the environment asks for; false with a message when the variable is malformed.
bool ArmFileFaultFromEnvironment(std::string& error);

enum class FileStepKind { Open, Write, Truncate, Sync, Close, Rename, Remove, SyncDirectory };

// Keeps the kind of every step from now on (until StopFileStepLog), so a test can see their
// order: a file synced before the rename that puts it in place, the directory after it.
void StartFileStepLog();
void StopFileStepLog();
const std::vector<FileStepKind>& FileStepLog();

// Called by the file layer before each step: 0 to go ahead, or the errno the step must fail
// with. At a power cut it does not return.
int FileStep(FileStepKind kind);
// Called by the file layer as each write operation begins (creating a file, writing to one,
// renaming one): 0 to go ahead, or the errno it must fail with.
int WriteOperationStep();

}  // namespace tabian
