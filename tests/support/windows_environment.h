// The tests set and clear environment variables with POSIX's setenv and unsetenv; on Windows the
// build forces this header into every test source to give the two over the process environment
// the platform reads (an empty value stays set and empty, as on POSIX, where the C runtime's
// _putenv_s would remove it).
#pragma once

// Declared here rather than through windows.h, whose macros (MessageBox, among others) would
// rename the program's own functions in every test.
extern "C" __declspec(dllimport) int __stdcall SetEnvironmentVariableA(const char*, const char*);
extern "C" __declspec(dllimport) unsigned long __stdcall GetEnvironmentVariableA(const char*, char*,
                                                                                 unsigned long);

inline int setenv(const char* name, const char* value, int overwrite) {
  if (!overwrite && ::GetEnvironmentVariableA(name, nullptr, 0) != 0) return 0;
  return ::SetEnvironmentVariableA(name, value) ? 0 : -1;
}

inline int unsetenv(const char* name) { return ::SetEnvironmentVariableA(name, nullptr) ? 0 : -1; }
