// Running the whole program headless in a fresh temporary directory, and reading back what it
// left: files, standard error, screenshots.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabian::scenario {

// A fresh directory for one run: `Work()` is the program's current directory (with the shipped
// LOGO.PIC copied in unless asked not to); scripts and screenshots live beside it, not in it.
class ScenarioDir {
 public:
  explicit ScenarioDir(bool withLogo = true);
  ~ScenarioDir();
  ScenarioDir(const ScenarioDir&) = delete;
  ScenarioDir& operator=(const ScenarioDir&) = delete;

  const std::string& Root() const { return root_; }
  const std::string& Work() const { return work_; }
  // A path for a screenshot of this run, outside the work directory.
  std::string Shot(const std::string& name) const { return root_ + "/" + name; }

  std::string PathOf(const std::string& name) const { return work_ + "/" + name; }
  void WriteFile(const std::string& name, const std::string& bytes) const;
  std::string ReadFile(const std::string& name) const;
  bool Exists(const std::string& name) const;
  // -1 when the file does not exist.
  long long SizeOf(const std::string& name) const;
  // The names in the work directory, sorted.
  std::vector<std::string> Names() const;

 private:
  std::string root_;
  std::string work_;
};

struct RunResult {
  int exitCode = -1;
  std::string standardOutput;
  std::string standardError;
  // The texts of the desktop's message boxes the run would have shown, each followed by "--".
  std::string messageBoxes;
};

struct RunOptions {
  std::string keys;                                // the key script's text
  std::string clock = "2026-03-05T09:00:00";       // empty for none
  std::vector<std::string> arguments;              // added after the defaults
  bool headless = true;
  bool keysOption = true;                          // pass --keys with the script
  // Variables set (nullopt: removed) in the program's environment. Unless named here,
  // TABIAN_DATA names a folder that does not exist, so a run sees only the files of its own
  // directory and never the build's installed data.
  std::vector<std::pair<std::string, std::optional<std::string>>> environment;
  std::string tag;                                 // tells apart the outputs of runs at once
  // Runs as the user nobody when the tests run as root, so that file permissions hold (root
  // writes any file); the work directory must then be that user's (GiveToOrdinaryUser).
  bool ordinaryUser = false;
};

// Makes the work directory and its files the user's that ordinaryUser runs as, and the scratch
// root readable to that user.
void GiveToOrdinaryUser(const ScenarioDir& dir);

// The options of a run with this key script (and --mono when asked), the defaults otherwise.
RunOptions Keys(const std::string& script, bool mono = false);
// The options of a command-line run (an import, an export, a printed file): these arguments only,
// no clock, no key script, no headless screen.
RunOptions Command(std::vector<std::string> arguments);

// Runs the built program in dir.Work() and waits for it (at most timeoutSeconds).
RunResult RunProgram(const ScenarioDir& dir, const RunOptions& options, int timeoutSeconds = 120);

// The same in two halves, for runs side by side: StartProgram returns the process, FinishProgram
// waits for it (killing it after timeoutSeconds) and reads what it said.
struct StartedProgram {
  int process = -1;
  std::string outPath;
  std::string errPath;
  std::string boxesPath;
};
StartedProgram StartProgram(const ScenarioDir& dir, const RunOptions& options);
RunResult FinishProgram(const StartedProgram& started, int timeoutSeconds = 120);

// A picture read back from a PNG file, as 0xRRGGBB pixels.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
bool LoadPng(const std::string& path, Picture& picture);

// The standard EGA colours as 0xRRGGBB, for checking screenshots.
std::uint32_t Ega(int colour);

// A text field as the register's files hold it: the length byte, the codes, zeros to capacity.
std::string CountedField(const std::vector<int>& codes, int capacity);

}  // namespace tabian::scenario
