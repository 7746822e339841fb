// The ways a run ends other than by returning from the program: each is an exception that only
// the entry point (app/main) catches, reports and turns into the exit code.
#pragma once

#include <stdexcept>
#include <string>

namespace tabian {

class ProgramEnd : public std::runtime_error {
 public:
  ProgramEnd(int exitCode, const std::string& message)
      : std::runtime_error(message), exitCode_(exitCode) {}
  int ExitCode() const { return exitCode_; }
  // Whether the operator has been told already, in Thai on the program's own screen; the entry
  // point then only writes the line on standard error.
  bool ToldOnScreen() const { return toldOnScreen_; }
  void MarkToldOnScreen() { toldOnScreen_ = true; }

 private:
  int exitCode_;
  bool toldOnScreen_ = false;
};

// A file operation in stopping mode failed: "Runtime error N" with the file and the system's
// reason, exit code N.
class RunTimeError : public ProgramEnd {
 public:
  RunTimeError(int code, const std::string& file, const std::string& reason);
  int Code() const { return ExitCode(); }
  const std::string& File() const { return file_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};

// The key script was used up while the program waited for a key (exit code 250).
class ScriptExhausted : public ProgramEnd {
 public:
  explicit ScriptExhausted(const std::string& message) : ProgramEnd(250, message) {}
};

// The operator closed the window: the run ends at once and in order, exit code 0.
class WindowClosed : public ProgramEnd {
 public:
  WindowClosed() : ProgramEnd(0, "window closed") {}
};

}  // namespace tabian
