// The desktop's message box, or its text kept in a file for the tests.
#include "platform/backends/desktop_box.h"

#include <SDL.h>

#include <fstream>
#include <optional>

#include "platform/host/environment.h"

namespace tabian {

void ShowDesktopBox(DesktopBoxKind kind, const std::string& text, SDL_Window* window) {
  if (const std::optional<std::string> record = host::Variable("TABIAN_MESSAGE_BOXES");
      record && !record->empty()) {
    std::ofstream out(*record, std::ios::binary | std::ios::app);
    out << text << "\n--\n";
    return;
  }
  const Uint32 flags =
      kind == DesktopBoxKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
  // The title is the program's name in both languages, as its launcher shows it.
  SDL_ShowSimpleMessageBox(flags, "ทะเบียน (Tabian)", text.c_str(), window);
}

}  // namespace tabian
