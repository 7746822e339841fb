// The critical-error "vector".
#include "platform/pc/critical_error.h"

#include <utility>

namespace tabian {

namespace {
CriticalErrorHandlerType installedHandler;
}  // namespace

// Returns the handler it displaces, so a caller can put that one back later; an empty handler
// uninstalls.
CriticalErrorHandlerType SetCriticalErrorHandler(CriticalErrorHandlerType handler) {
  CriticalErrorHandlerType previous = std::move(installedHandler);
  installedHandler = std::move(handler);
  return previous;
}

void RaiseCriticalError(const CriticalErrorInfo& info) {
  // With none installed, the error is dropped silently.
  if (installedHandler) installedHandler(info);
}

}  // namespace tabian
