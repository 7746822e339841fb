// Windows takes its names in UTF-16; the program speaks UTF-8. Every call of this host converts
// with these, never through the ANSI code page (CP874 on a Thai Windows would lose most names).
#pragma once

#include <string>

namespace tabian::host {

std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);
std::string Narrow(const wchar_t* text);
// A path for the wide calls: forward slashes as the system's own separator.
std::wstring WidePath(const std::string& path);
// The system's words for a Win32 error code, in UTF-8, without the closing line break.
std::string SystemWords(unsigned long code);

}  // namespace tabian::host
