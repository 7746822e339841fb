// A power cut at one file step, for the tests that prove nothing is lost: the operation runs in a
// child process with the cut armed at step k, so the test goes on with what the disk holds after
// it, as a fresh start would find it.
#pragma once

#include <functional>

namespace tabian::testing {

enum class CutOutcome {
  Cut,        // the child stopped at step k
  Completed,  // the operation ended before step k came
  Failed,     // the child ended otherwise (an exception, a crash); reported as a test failure
};

CutOutcome RunWithPowerCutAt(int step, const std::function<void()>& operation);

}  // namespace tabian::testing
