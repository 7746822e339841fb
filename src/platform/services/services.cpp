// The services of the backend in force.
#include "platform/services/services.h"

#include <stdexcept>

namespace tabian {

namespace {
Services installed;
}  // namespace

Services& Platform() {
  if (installed.keyboard == nullptr) throw std::logic_error("no platform backend is installed");
  return installed;
}

bool BackendInstalled() { return installed.keyboard != nullptr; }

void InstallServices(const Services& services) { installed = services; }

void RemoveServices() { installed = Services{}; }

}  // namespace tabian
