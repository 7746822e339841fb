// The standard error muted by pointing descriptor 2 at /dev/null for a while.
#include "platform/host/standard_error.h"

#include <fcntl.h>
#include <unistd.h>

namespace tabian::host {

StandardErrorMuted::StandardErrorMuted() {
  const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nothing < 0) return;
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0 && ::dup2(nothing, STDERR_FILENO) < 0) {
    ::close(saved_);
    saved_ = -1;
  }
  ::close(nothing);
}

StandardErrorMuted::~StandardErrorMuted() {
  if (saved_ < 0) return;
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace tabian::host
