// Where the program works and where its shipped data lies: the clerk's register folder that
// `--home` works in, and the installed data folder the shipped LOGO.PIC and HELP.VGA come from
// when the working folder has none of its own.
//
// The register folder is $TABIAN_HOME when set; else the desktop's documents folder (XDG
// DOCUMENTS from user-dirs.dirs, else ~/Documents) with "Tabian" in it. The installed data folder
// is $TABIAN_DATA when set (empty: none); else share/tabian beside the folder of the program's
// own binary, as an installed tree (/usr/bin/tabian, /usr/share/tabian) and the build tree
// (app/tabian, share/tabian) both have it. Another system gives its own answers behind the same
// three calls.
#pragma once

#include <optional>
#include <string>

namespace tabian {

// The folder `--home` works in, not yet made; false with a one-line error when there is none.
bool RegisterHomeFolder(std::string& folder, std::string& error);
// Makes folder (and the folders above it) when missing and makes it the current folder; false
// with a one-line error naming it.
bool EnterWorkFolder(const std::string& folder, std::string& error);
// The installed data folder; empty when there is none.
std::string InstalledDataFolder();
// The current folder as an absolute path (for the window title and the paths given before a
// change of folder); empty when it cannot be told.
std::string CurrentFolder();
// path as it reads from the folder base, so that it keeps its meaning after a change of folder:
// a relative path is put under base; an absolute one stays (on Windows, a path from the root of
// the current drive, \x, takes base's drive).
std::string PathFrom(const std::string& base, const std::string& path);

// The documents folder user-dirs.dirs names (text is its content, home the value of $HOME): the
// last XDG_DOCUMENTS_DIR line, "$HOME/..." or an absolute path in double quotes; nullopt when
// the text names none that is valid.
std::optional<std::string> DocumentsFolderOf(const std::string& text, const std::string& home);

}  // namespace tabian
