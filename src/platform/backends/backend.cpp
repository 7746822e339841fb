// Building the run's backend from the command line's options, and reading --clock.
#include "platform/backends/backend.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/pc/file_steps.h"
#include "platform/backends/headless.h"
#include "platform/host/files.h"
#include "platform/host/local_time.h"
#include "platform/formats/key_script.h"
#include "platform/pc/outside_file.h"
#include "platform/host/print_service.h"
#include "platform/printer/printer_port.h"
#include "platform/pc/program_end.h"
#include "platform/printer/raw_printer_port.h"
#include "platform/printer/system_printer_port.h"
#include "platform/printer/timed_print_service.h"
#include "platform/backends/window.h"

namespace tabian {

namespace {

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : days[month - 1];
}

// Zeller's congruence for the Gregorian calendar, turned round so that 0 is Sunday.
int DayOfWeek(int year, int month, int day) {
  if (month < 3) {
    month += 12;
    year -= 1;
  }
  const int h = (day + 13 * (month + 1) / 5 + year % 100 + year % 100 / 4 + year / 100 / 4 +
                 5 * (year / 100)) %
                7;
  return (h + 6) % 7;
}

std::optional<int> Digits(const std::string& text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

ClockStart LocalTimeNow() {
  const host::LocalTime now = host::LocalNow();
  ClockStart start;
  start.date = now.date;
  // A leap second is shown as the last second of its minute, as DOS had no 60th second.
  start.time = {now.time.hour, now.time.minute, std::min(now.time.second, 59), 0};
  return start;
}

// Far beyond any script a person or a test writes (a million keys); /dev/zero or a disk image
// given by mistake is refused instead of read until memory runs out.
constexpr std::int64_t LargestKeyScript = 4 * 1024 * 1024;

std::deque<ScriptItem> ReadScriptFile(const std::string& path) {
  if (path.empty()) return {};
  std::string text;
  const ReadRefusal refusal = ReadBounded(path, LargestKeyScript, text);
  switch (refusal.kind) {
    case ReadRefusal::Kind::None:
      break;
    case ReadRefusal::Kind::Unreadable:
      throw KeyScriptError(0, "the file cannot be read: " + refusal.reason);
    case ReadRefusal::Kind::Directory:
      throw KeyScriptError(0, "the file cannot be read: a directory");
    case ReadRefusal::Kind::NotRegular:
      throw KeyScriptError(0, "the file cannot be read: not a regular file");
    case ReadRefusal::Kind::TooLarge:
      throw KeyScriptError(0, "the file is larger than " +
                                  std::to_string(LargestKeyScript / (1024 * 1024)) +
                                  " MB, too large for a key script");
    case ReadRefusal::Kind::GrewTooLarge:
      // The file grew since it was looked at.
      throw KeyScriptError(0, "the file is too large for a key script");
  }
  return ParseKeyScript(text);
}

// The sound is written when the run ends: a file that cannot be written is refused before the
// run, not found out after it. A file made only for the look is removed again.
void CheckSoundFile(const std::string& path) {
  if (path.empty()) return;
  const host::Kind before = host::Look(path).kind;
  const bool existed = before != host::Kind::Missing && before != host::Kind::Unknown;
  host::Handle handle = host::NoHandle;
  if (const host::HostError error = host::Open(path, host::Opening::AppendOutside, handle);
      error.Failed()) {
    throw ProgramEnd(2, "the sound cannot be written to " + path + ": " + error.reason);
  }
  host::Close(handle);
  if (!existed) host::Remove(path);
}

}  // namespace

std::optional<ClockStart> ParseClockStart(const std::string& text) {
  // YYYY-MM-DDTHH:MM:SS
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
             second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // DOS kept dates from 1980 to 2099.
  if (*year < 1980 || *year > 2099 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month) || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  ClockStart start;
  start.date = {*year, *month, *day, DayOfWeek(*year, *month, *day)};
  start.time = {*hour, *minute, *second, 0};
  return start;
}

std::string ClockStartProblem(const std::string& text) {
  const std::string form = "not a local time of the form YYYY-MM-DDTHH:MM:SS: " + text;
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
      text[13] != ':' || text[16] != ':') {
    return form;
  }
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2),
             second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return form;
  if (*year < 1980 || *year > 2099)
    return "the year must be from 1980 to 2099, the years DOS keeps: " + text;
  if (*month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(*year, *month))
    return "no such day: " + text;
  return "no such time of day (hours 00-23, minutes and seconds 00-59): " + text;
}

std::unique_ptr<Backend> CreateBackend(const BackendOptions& options) {
  // Whole-program runs of the file-safety tests arm their fault from outside.
  if (std::string error; !ArmFileFaultFromEnvironment(error)) throw ProgramEnd(2, error);
  std::deque<ScriptItem> script = ReadScriptFile(options.keysFile);
  CheckSoundFile(options.wavFile);
  // A printer named that the system does not have is said at once, not at the first certificate.
  const std::string printer = PrinterDestination(options.printerPath);
  if (const auto queue = SystemQueueOf(printer)) {
    if (std::string error; !CheckSystemQueue(*CreateTimedPrintService(), *queue, error))
      throw ProgramEnd(2, error);
  }
  if (const auto queue = RawQueueOf(printer)) {
    if (std::string error; !CheckRawQueue(*CreateTimedPrintService(), *queue, error))
      throw ProgramEnd(2, error);
  }
  if (!options.headless) return CreateWindowBackend(options, std::move(script));

  HeadlessSettings settings;
  settings.script = std::move(script);
  if (options.clockStart.empty()) {
    settings.start = LocalTimeNow();
  } else if (const auto start = ParseClockStart(options.clockStart)) {
    settings.start = *start;
  } else {
    throw std::invalid_argument(ClockStartProblem(options.clockStart));
  }
  settings.mono = options.mono;
  settings.printerPath = options.printerPath;
  settings.printerFont = options.printerFont;
  settings.wavFile = options.wavFile;
  return std::make_unique<HeadlessBackend>(std::move(settings));
}

}  // namespace tabian
