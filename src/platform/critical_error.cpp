// The critical-error "vector" and the injected write faults that stand in for a broken disk.
#include "platform/critical_error.h"

#include <utility>

namespace tabian {

namespace {
CriticalErrorHandlerType installedHandler;
int injectedError = 0;
int injectedCount = 0;
}  // namespace

CriticalErrorHandlerType SetCriticalErrorHandler(CriticalErrorHandlerType handler) {
  CriticalErrorHandlerType previous = std::move(installedHandler);
  installedHandler = std::move(handler);
  return previous;
}

void RaiseCriticalError(const CriticalErrorInfo& info) {
  if (installedHandler) installedHandler(info);
}

void InjectWriteFault(int systemError, int count) {
  injectedError = systemError;
  injectedCount = count > 0 && systemError != 0 ? count : 0;
}

int TakeInjectedWriteFault() {
  if (injectedCount == 0) return 0;
  --injectedCount;
  return injectedError;
}

}  // namespace tabian
