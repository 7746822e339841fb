// A power cut at one file step, in a child process.
#include "support/power_cut.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/pc/file_steps.h"

namespace tabian::testing {

CutOutcome RunWithPowerCutAt(int step, const std::function<void()>& operation) {
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "no child process for the power cut";
    return CutOutcome::Failed;
  }
  if (child == 0) {
    // Armed after the fork, so the fault exists in the child's copy of memory and the test's own
    // file steps go on undisturbed.
    ArmFileFault({FileFault::Kind::PowerCut, step});
    try {
      operation();
    } catch (...) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  // A child killed by a signal has no exit code to judge, so it counts as a failure and not as a
  // cut.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "the child did not end by itself";
    return CutOutcome::Failed;
  }
  // The armed fault ends the child with this code, which sets a cut apart from a finished
  // operation (0) and an escaped exception (1).
  if (WEXITSTATUS(status) == PowerCutExitCode) return CutOutcome::Cut;
  if (WEXITSTATUS(status) == 0) return CutOutcome::Completed;
  ADD_FAILURE() << "the operation ended with exit code " << WEXITSTATUS(status);
  return CutOutcome::Failed;
}

}  // namespace tabian::testing
