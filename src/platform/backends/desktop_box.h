// The desktop's own message box, for what the program must say outside its screen: why it stops
// before its window opens, or, when nothing of the screen can be shown, why a run ended.
#pragma once

#include <string>

struct SDL_Window;

namespace tabian {

enum class DesktopBoxKind { Error, Warning };

// Shows text (UTF-8) in the desktop's message box over window (nullptr for none) and waits until
// it is closed. With TABIAN_MESSAGE_BOXES naming a file, the text is appended to that file
// instead, followed by a line of its own "--", so that tests can read what a clerk would have
// seen without a desktop.
void ShowDesktopBox(DesktopBoxKind kind, const std::string& text, SDL_Window* window);

}  // namespace tabian
