// UTF-8 and UTF-16 for the wide-character calls.
#include "platform/windows/wide.h"

#include <windows.h>

namespace tabian::host {

// The API is called twice: with no buffer it returns the length needed, then it fills a string of
// that size. The byte count is passed explicitly, so no terminator is counted or stored. Empty
// text returns early because MultiByteToWideChar fails on a length of 0.
std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int length = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
  return narrow;
}

// A null pointer gives empty text, since building a std::wstring from null is undefined.
std::string Narrow(const wchar_t* text) { return text != nullptr ? Narrow(std::wstring(text)) : ""; }

std::wstring WidePath(const std::string& path) {
  std::wstring wide = Wide(path);
  for (wchar_t& c : wide) {
    if (c == L'/') c = L'\\';
  }
  return wide;
}

std::string SystemWords(unsigned long code) {
  wchar_t* text = nullptr;
  // With ALLOCATE_BUFFER the system stores the address of its own buffer through the cast pointer,
  // and LocalFree must release it after the copy. IGNORE_INSERTS leaves placeholders such as %1
  // alone, as no arguments are passed.
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring words = length > 0 ? std::wstring(text, length) : L"";
  if (text != nullptr) ::LocalFree(text);
  // "Access is denied.\r\n" becomes "Access is denied"; a code without a message falls through to
  // "Windows error" and its number.
  while (!words.empty() && (words.back() == L'\n' || words.back() == L'\r' || words.back() == L'.'))
    words.pop_back();
  if (words.empty()) return "Windows error " + std::to_string(code);
  return Narrow(words);
}

}  // namespace tabian::host
