// Windows cannot run a part of a test program in a child of its own (there is no fork): the
// power-cut tests are left out of the Windows run, and one that is not fails here plainly.
#include "support/power_cut.h"

#include <gtest/gtest.h>

namespace tabian::testing {

CutOutcome RunWithPowerCutAt(int, const std::function<void()>&) {
  ADD_FAILURE() << "a power cut needs a forked child, which Windows does not have";
  return CutOutcome::Failed;
}

}  // namespace tabian::testing
