// Start-up and shutdown: the program's run from the printer device to the farewell screen.
#pragma once

#include <string>

namespace tabian {

// Runs the whole program: start-up, the stages, shutdown. `argument` is the first command-line
// argument ("" when none); `homeStart` is a start in the register folder (--home, the launcher's
// way), where a new office gets the first run. Returns the exit code of an orderly end (0).
int RunTabian(const std::string& argument, bool homeStart = false);
// The run of a copy that finds another copy working in the folder: the notice on the screen,
// left with Enter, and no file touched. Returns the exit code (3).
int RunFolderInUse();
// The run of a copy started from inside a zip: the notice that the register would be lost with
// the desktop's temporary folder, left with Enter, and no file touched. Returns the exit code (2).
int RunStartedFromZip();

// What a print run without the screens needs first: the printer device opened, the names, the
// school's texts, the certificate date and the start-up year's texts, as start-up sets them.
void SetUpForPrinting();
// Detects the adapter, sets MonoMode, opens graphics and sets a solid fill style.
void OpenGraphics();
// TodayDay, TodayMonthName and TodayYear from the DOS date (the Buddhist era).
void MakeTodayTexts();
// 1 + the start-up number: missing or unreadable counts as 0, above 6 as 6.
int TuneFactorOf(const std::string& argument);

}  // namespace tabian
