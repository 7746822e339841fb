// Test seam: every step the file layer takes on the disk is counted, and one chosen step can be
// made to fail, or to stop the program as a power cut would. The one fault armed can instead count
// the write operations the program asks for (creating a file, writing to it, renaming it), so a
// test can fail "the next save" whatever disk steps it takes; either way ClearFileFault disarms it.
//
// A step is one system call that changes the disk or may: opening a file for writing (or
// creating it), writing, syncing, closing a file written to, renaming, removing, syncing the
// directory. Reads are not steps: a power cut during one leaves the disk as the step before it
// did, so counting them would only repeat cases. With a fault armed at step k, the k-th step after arming either fails
// with the given failure (once; the steps after it go ahead) or ends the process at once with
// PowerCutExitCode: no destructor runs and nothing more reaches the disk, as when the machine
// is switched off in the middle of a save (what was written before stays; the tests expect no
// more of the disk than that).
//
// A failure is named by what the disk did, not by any system's error number: the file layer
// turns it into the DOS number and the critical error a real failure of its kind gives, the same
// on every host.
//
// The fault can also be armed from outside, for runs of the whole program (in the builds made for
// the tests only, TABIAN_TEST_SEAMS), with the environment variable TABIAN_FILE_FAULT: "fail:K"
// or "fail:K:FAILURE" (FAILURE one of the words below, the failing drive by default), or
// "cut:K"; "fat" instead sets SimulateFatRenames.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/host/files.h"

namespace tabian {

constexpr int PowerCutExitCode = 86;

// What a step the seam fails meets, each as a real disk gives it (its word in TABIAN_FILE_FAULT).
enum class DiskFailure {
  None,
  DriveFault,        // "drive": the drive fails (an I/O error); DOS raised a critical error first
  WriteProtected,    // "readonly": a read-only disk; a critical error too
  DiskFull,          // "full": no room left (101, no critical error)
  PermissionDenied,  // "denied": the system refuses the call
  FileNotFound,      // "missing": 2
  TooManyOpenFiles,  // "toomany": 4
};

// The failure's word, as TABIAN_FILE_FAULT names it.
const char* FailureWord(DiskFailure failure);
// The failure as a call at this step would have met it: the DOS number, the critical-error code
// and the words a real one of its kind comes with.
host::HostError ErrorOfFailure(DiskFailure failure, host::Step step);

struct FileFault {
  enum class Kind { Fail, PowerCut };
  // What is counted to find the step: the disk steps below, or the write operations (each
  // counted once, before it touches the disk, however many disk steps it then takes).
  enum class Counting { DiskSteps, WriteOperations };
  Kind kind = Kind::Fail;
  // Counted from 1, from the moment the fault is armed.
  int step = 1;
  DiskFailure failure = DiskFailure::DriveFault;
  // How many in a row fail from step on, as a disk that keeps failing does.
  int count = 1;
  Counting counting = Counting::DiskSteps;
};

// The next count write operations fail with failure.
FileFault FailingWrites(DiskFailure failure, int count = 1);

// Arms the fault and starts counting from zero; ClearFileFault disarms it (counting goes on). A
// fault of count 0 (or a failure of None) is none.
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

// The seam for a file system without a no-replace rename or hard links (a FAT stick through
// FUSE): while set, every no-replace rename meets what such a file system answers. The
// environment sets it with TABIAN_FILE_FAULT=fat.
void SimulateFatRenames(bool on);
bool FatRenamesSimulated();

enum class FileStepKind { Open, Write, Truncate, Sync, Close, Rename, Remove, SyncDirectory };

// Keeps the kind of every step from now on (until StopFileStepLog), so a test can see their
// order: a file synced before the rename that puts it in place, the directory after it.
void StartFileStepLog();
void StopFileStepLog();
const std::vector<FileStepKind>& FileStepLog();

// Called by the file layer before each step: None to go ahead, or the failure the step must meet.
// At a power cut it does not return.
DiskFailure FileStep(FileStepKind kind);
// Called by the file layer as each write operation begins (creating a file, writing to one,
// renaming one): None to go ahead, or the failure it must meet.
DiskFailure WriteOperationStep();

}  // namespace tabian
