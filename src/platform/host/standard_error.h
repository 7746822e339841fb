// The host's standard error: what libraries write there kept out of the operator's terminal.
#pragma once

namespace tabian::host {

// While it lives, whatever is written to the standard error goes nowhere (the sound library
// lists every device it cannot find on a machine without a sound card); the standard error is
// put back when it ends.
class StandardErrorMuted {
 public:
  StandardErrorMuted();
  ~StandardErrorMuted();
  StandardErrorMuted(const StandardErrorMuted&) = delete;
  StandardErrorMuted& operator=(const StandardErrorMuted&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace tabian::host
